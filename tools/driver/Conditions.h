#pragma once

#include <string>

namespace rt::driver {

/// Why the condition of an `until` or an `expect` does not hold; empty when it does.
std::string Unmet(const std::string& key, const std::string& value);

}  // namespace rt::driver
