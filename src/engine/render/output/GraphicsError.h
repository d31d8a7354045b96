#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

/// There is no display, no usable OpenGL, or a picture can not be written. `what()` is one line, fit to show the player.
class GraphicsError : public std::runtime_error {
public:
    GraphicsError(std::string_view problem, std::string_view cause)
        : std::runtime_error(std::string(problem).append(": ").append(cause.substr(0, cause.find('\n')))) {}
};

}  // namespace rt
