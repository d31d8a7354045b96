/*
 * Hashes a whole string, embedded nulls included, by passing its bytes and length to MD5Data.
 */
#include "sdk/online/MD5Utils.h"

#include <md5.h>

#include <array>
#include <cstdint>

namespace rt {

std::string MD5Utils::GetMD5Hash(const std::string& input) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(input.data()), input.size(), digits.data());
}

}  // namespace rt
