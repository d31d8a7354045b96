/*
 * Reads a condition once into typed fields, then checks it against the open forms, the targets on
 * the UI or a member of the state. The key decides which fields are filled, and Holds and Unmet
 * branch on the same keys, so a new kind of condition needs a branch in each.
 */
#include "Conditions.h"

#include <fmt/core.h>

#include "GameState.h"
#include "Targets.h"
#include "engine/ui/Ui.h"

namespace rt::driver {

Condition::Condition(std::string key, std::string value) : _key(std::move(key)), _value(std::move(value)) {
    if (_key == "form" || _key == "no-form") {
        _form = Command::ToInteger(_value);
    } else if (_key == "text") {
        Command words(_value);
        _target = words.Word("the target");
        _text = words.Rest("the text");
    } else if (_key != "shown" && _key != "hidden") {
        // With exceptions off, a value that is not JSON gives a discarded one instead of throwing.
        _wanted = Reply::parse(_value, nullptr, false);
    }
}

bool Condition::Holds() const {
    if (_key == "form" || _key == "no-form") return (FindForm(_form) != nullptr) == (_key == "form");
    if (_key == "shown" || _key == "hidden") return (FindTarget(_value) != nullptr) == (_key == "shown");
    if (_key == "text") return ShowsText();
    const Reply actual = StateMember(_key);
    // State members are typed: for `gold 7` the number 7 matches the parsed value and not the
    // string "7", while a name such as a procedure's matches as a plain string.
    return actual == _value || actual == _wanted;
}

bool Condition::ShowsText() const {
    const Node* node = FindTarget(_target);
    if (!node) return false;
    const auto elements = Ui::VisibleElements(node);
    return std::ranges::any_of(elements, [&](const UiElement& element) { return element.Text == _text; });
}

std::string Condition::Unmet() const {
    if (Holds()) return "";
    if (_key == "form" || _key == "no-form") return fmt::format("form {} is {}", _value, _key == "form" ? "not open" : "open");
    if (_key == "shown" || _key == "hidden") return fmt::format("'{}' is {}", _value, _key == "shown" ? "hidden" : "shown");
    if (_key == "text") {
        const Node* node = FindTarget(_target);
        if (!node) return fmt::format("'{}' is hidden", _target);
        Reply texts = Reply::array();
        for (const UiElement& element : Ui::VisibleElements(node))
            if (!element.Text.empty()) texts.push_back(element.Text);
        return fmt::format("'{}' reads {}, not '{}'", _target, texts.dump(), _text);
    }
    return fmt::format("{} is {}, not {}", _key, StateMember(_key).dump(), _value);
}

}  // namespace rt::driver
