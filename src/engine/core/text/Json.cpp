/*
 * Prints a float in its shortest form and reads those digits back as a double.
 */
#include "engine/core/text/Json.h"

#include <fmt/core.h>

#include <charconv>

namespace rt {

double Shortest(float value) {
    const std::string digits = fmt::format("{}", value);
    // Remains the result if the digits can not be read.
    double widened = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    return widened;
}

}  // namespace rt
