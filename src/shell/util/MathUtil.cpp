/*
 * Holds small numeric helpers: random picks, a looping wave and two ways to shorten large amounts.
 * Both formatters divide by powers of 1000 and use that power as the index into `unitList`, but
 * they differ in how far they go and how they round.
 */
#include "shell/util/MathUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/runtime/Random.h"

namespace rt {
namespace {

constexpr double UnitStep = 1000;
constexpr std::array<std::string_view, 8> unitList{"", "K", "M", "G", "T", "P", "E", "B"};
constexpr std::size_t LargestKmgUnit = 4;
constexpr int RandomArrExchanges = 10;

}  // namespace

float MathUtil::Random(float min, float max) { return rt::Random::Range(min, max); }

int MathUtil::Random(int min, int max) { return rt::Random::Range(min, max); }

float MathUtil::LinearLoop01(float t, float interval, float delay) {
    const float time = t - delay;
    if (time < 0) return 0;
    // With an interval of 2 a period lasts 3 s: one second of ramp, then two held at its end. Odd
    // periods run the ramp mirrored, so a time of 3.5 gives 0.5 on the way down.
    const float period = interval + 1;
    const float ramp = std::clamp(std::fmod(time, period), 0.0f, 1.0f);
    return static_cast<int>(time / period) % 2 == 0 ? ramp : 1 - ramp;
}

std::span<int> MathUtil::RandomArr(std::span<int> arr) {
    const int count = static_cast<int>(arr.size());
    // The count is tested because an empty span has no index to draw. Both draws may give the same
    // index, which changes nothing.
    for (int exchange = 0; count > 0 && exchange < RandomArrExchanges; ++exchange) {
        const int first = Random(0, count);
        Swap(arr, first, Random(0, count));
    }
    return arr;
}

// 1234567 reaches power 2 and gives 1.23 with "M". The size is compared without its sign, and
// amounts beyond the last step stay in "T", so 5e15 gives 5000.
double MathUtil::ConvertToKMG(double data, std::string& unit, int decimalPlaces) {
    std::size_t power = 0;
    while (power < LargestKmgUnit && std::abs(data) >= std::pow(UnitStep, power + 1)) ++power;
    unit = unitList[power];
    const double precision = std::pow(10.0, decimalPlaces);
    return std::nearbyint(data / std::pow(UnitStep, power) * precision) / precision;
}

std::string MathUtil::FormatCurrency(double num, int digit) {
    double scaled = num;
    std::size_t power = 0;
    for (; scaled >= UnitStep && power < unitList.size(); ++power) scaled /= UnitStep;
    // Reached from 1e24 up, where the units run out; the amount is then written whole, without a
    // letter.
    if (power == unitList.size()) {
        Log::Error("超出单位表中的最大单位");
        return fmt::format("{:.0f}", num);
    }
    return fmt::format("{0}{1}", Round(static_cast<float>(scaled), digit), unitList[power]);
}

float MathUtil::Round(float value, int digits) {
    const float precision = std::pow(10.0f, static_cast<float>(digits));
    // Adding a half before the floor sends ties upward for negative values too: -2.5 with no
    // digits gives -2.
    return std::floor(value * precision + 0.5f) / precision;
}

}  // namespace rt
