#pragma once

#include <string_view>

#include "engine/core/text/Json.h"

namespace rt {

/// Parses text that may be anything. Throws `std::exception`, with the place and the reason, for what is not JSON or is
/// nested so deeply that copying or printing it would overflow the stack.
Json ParseJson(std::string_view text);

}  // namespace rt
