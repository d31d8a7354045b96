#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rt {

/// A sum that stops at the ends of the range, for counts that come out of a save and so may be anything.
constexpr int Tally(int count, std::int64_t change) {
    return static_cast<int>(std::clamp<std::int64_t>(count + change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace rt
