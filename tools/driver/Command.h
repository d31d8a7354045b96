#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt::driver {

using Reply = nlohmann::ordered_json;

/// Why a command could not be carried out.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One line of a script, taken apart from the front. Whatever is missing or malformed throws a `Failure`.
class Command {
public:
    /// A `#` at the start of a word begins a comment.
    explicit Command(std::string_view line);

    bool Empty() const { return _rest.empty(); }
    std::string Word(std::string_view what);
    /// All that is left, blanks included.
    std::string Rest(std::string_view what);
    /// Takes the next word if it is this one.
    bool Take(std::string_view keyword);
    /// One of two words; true for the first.
    bool Either(std::string_view yes, std::string_view no);
    /// Takes `keyword NUMBER` off the end, if it is there.
    std::optional<float> Trailing(std::string_view keyword);

    static int ToInteger(std::string_view word);
    static float ToNumber(std::string_view word);

private:
    std::string _rest;
};

}  // namespace rt::driver
