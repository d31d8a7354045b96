#pragma once

#include <span>
#include <string>
#include <utility>

namespace rt {

struct MathUtil {
    static float DivToFloat(int data, int b) { return DivToFloat(static_cast<float>(data), b); }
    static float DivToFloat(float data, int b) { return data / static_cast<float>(b); }

    /// Uniform in [min, max).
    static float Random(float min, float max);
    static int Random(int min, int max);

    /// A triangle wave that starts after `delay` seconds: one second up from 0 to 1, one second down, and a rest of
    /// `interval` seconds at either end.
    static float LinearLoop01(float t, float interval = 0, float delay = 0);

    /// Exchanges ten random pairs.
    static std::span<int> RandomArr(std::span<int> arr);

    /// Moves every element to another place, in one cycle through them all.
    template <class TList>
    static void SortRandom(TList& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i >= 1; --i) Swap(list, i, Random(0, i));
    }
    template <class TList>
    static void Swap(TList& list, int index1, int index2) {
        std::swap(list[index1], list[index2]);
    }

    /// The number in thousands, millions and so on up to "T", with the letter in `unit`; ties round to even.
    static double ConvertToKMG(double data, std::string& unit, int decimalPlaces = 2);
    /// An amount as counters show it: 1250 is "1.3K".
    static std::string FormatCurrency(double num, int digit = 1);
    /// Halves round up.
    static float Round(float value, int digits = 1);
};

/// The text-minded name for the two formatting operations.
struct StringUtility {
    static std::string FormatCurrency(double num, int digit = 1) { return MathUtil::FormatCurrency(num, digit); }
    static float Round(float value, int digits = 1) { return MathUtil::Round(value, digits); }
};

}  // namespace rt
