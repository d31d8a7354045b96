#pragma once

#include <string>

namespace rt {

struct MD5Utils {
    /// 32 lower-case hexadecimal digits.
    static std::string GetMD5Hash(const std::string& input);
};

}  // namespace rt
