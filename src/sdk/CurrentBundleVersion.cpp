/*
 * Reads the version from the host settings and derives a whole number from it.
 */
#include "sdk/CurrentBundleVersion.h"

#include <charconv>

#include "host/Host.h"

namespace rt {

std::string CurrentBundleVersion::Version() { return Host::Current().Settings.Version; }

int CurrentBundleVersion::GetBundleVersionCode() {
    std::string digits = Version();
    std::erase(digits, '.');
    int code = 0;
    // On failure or overflow from_chars leaves code at its 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), code);
    return code;
}

}  // namespace rt
