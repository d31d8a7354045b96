#pragma once

#include <string>

namespace rt {

struct CurrentBundleVersion {
    static std::string Version();
    /// The version without its dots: 1210 for "1.2.10", and 0 when that is no number.
    static int GetBundleVersionCode();
    static int bunldeVersionCode() { return GetBundleVersionCode(); }
};

}  // namespace rt
