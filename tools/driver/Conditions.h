#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "Command.h"

namespace rt::driver {

/// The condition of an `until` or an `expect`: `form ID`, `no-form ID`, `shown TARGET`, `hidden TARGET`, `text TARGET TEXT`, or a
/// member of the state and its value. Read once, and then looked at every frame, which must cost next to nothing.
class Condition {
public:
    Condition(std::string key, std::string value);

    bool Holds() const;
    /// Why it does not hold; empty when it does.
    std::string Unmet() const;

private:
    bool ShowsText() const;

    std::string _key;
    std::string _value;
    int _form = 0;
    std::string _target;  ///< and the text that it must show, for `text`
    std::string _text;
    Reply _wanted;  ///< the value read as JSON, if it is any
};

}  // namespace rt::driver
