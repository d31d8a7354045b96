#include "Conditions.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "GameState.h"
#include "Targets.h"
#include "engine/ui/Ui.h"

namespace rt::driver {
namespace {

std::string UnmetText(Command condition) {
    const std::string target = condition.Word("the target"), wanted = condition.Rest("the text");
    const Node* node = FindTarget(target);
    if (!node) return fmt::format("'{}' is hidden", target);
    Reply texts = Reply::array();
    for (const UiElement& element : Ui::VisibleElements(node)) {
        if (element.Text == wanted) return "";
        if (!element.Text.empty()) texts.push_back(element.Text);
    }
    return fmt::format("'{}' reads {}, not '{}'", target, texts.dump(), wanted);
}

}  // namespace

std::string Unmet(const std::string& key, const std::string& value) {
    if (key == "form" || key == "no-form") {
        const bool open = FindForm(Command::ToInteger(value)) != nullptr;
        return open == (key == "form") ? "" : fmt::format("form {} is {}", value, open ? "open" : "not open");
    }
    if (key == "shown" || key == "hidden") {
        const bool shown = FindTarget(value) != nullptr;
        return shown == (key == "shown") ? "" : fmt::format("'{}' is {}", value, shown ? "shown" : "hidden");
    }
    if (key == "text") return UnmetText(Command(value));
    const Reply actual = StateMember(key);
    if (actual == value || actual == Reply::parse(value, nullptr, false)) return "";
    return fmt::format("{} is {}, not {}", key, actual.dump(), value);
}

}  // namespace rt::driver
