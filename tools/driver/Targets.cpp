/*
 * Turns the target strings of scripts into nodes and screen points, and visible elements back into
 * target strings. The two directions depend on each other: TargetOf lengthens a path until Search,
 * the same lookup that FindTarget uses, arrives at the node it started from, so a change to how
 * paths are matched changes the names given out as well. Nothing is cached; every call walks the
 * current scene. Script coordinates count y from the top while the engine's count from the bottom,
 * and FlipY converts between them.
 */
#include "Targets.h"

#include <fmt/core.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "ModeProbe.h"
#include "engine/core/runtime/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Graphic.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormLogic.h"
#include "shell/GameLuncherEntry.h"

namespace rt::driver {
namespace {

// Cuts at the first separator, so "7/Panel/Ok" gives "7" and "Panel/Ok" and the rest of a path
// stays whole.
std::pair<std::string, std::string> Split(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) throw Failure(fmt::format("'{}' is no target", text));
    return {text.substr(0, at), text.substr(at + 1)};
}

// The first character decides: "12" is a form's id, and a node whose name starts with a digit is
// looked up as a form too.
bool NamesForm(const std::string& owner) { return !owner.empty() && std::isdigit(static_cast<unsigned char>(owner.front())); }

/// A form by its id; what is no form, such as an ad, goes by its node's name.
Node* FindOwner(const std::string& name) {
    return NamesForm(name) ? FindForm(Command::ToInteger(name)) : World::Current().FindByName(name);
}

Node& OwnerNamed(const std::string& name) {
    Node* owner = FindOwner(name);
    if (!owner) throw Failure(fmt::format(fmt::runtime(NamesForm(name) ? "form {} is not open" : "there is no node '{}'"), name));
    return *owner;
}

/// The name of a step is a node's name; "Cell[2]" is the third of the children called "Cell".
Node* Follow(Node& from, const std::string& path) {
    const std::string step = path.substr(0, path.find('/'));
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : step.npos;
    // For "Cell[2]" the bracket is at 4 and one character is taken from 5, which gives 2. Without
    // brackets, -1 stands for any namesake.
    const int wanted = bracket == step.npos ? -1 : Command::ToInteger(step.substr(bracket + 1, step.size() - bracket - 2));
    int index = 0;
    for (const auto& child : from.Children()) {
        // The order of these tests matters: index counts namesakes alone, and counts the inactive
        // ones too, just as StepTo does when it writes the number.
        if (child->Name() != step.substr(0, bracket) || (index++ != wanted && wanted >= 0) || !child->IsActive()) continue;
        // A namesake under which the rest of the path fails does not end the search; the next one
        // is tried.
        if (Node* found = step == path ? child.get() : Follow(*child, path.substr(step.size() + 1))) return found;
    }
    return nullptr;
}

/// The first active node that the path leads to, from the owner or from anywhere below it.
Node* Search(Node& owner, const std::string& path) {
    if (Node* found = Follow(owner, path)) return found;
    for (const auto& child : owner.Children())
        if (Node* found = child->IsActive() ? Search(*child, path) : nullptr) return found;
    return nullptr;
}

std::string StepTo(const Node& node) {
    int namesakes = 0, index = 0;
    for (const auto& sibling : node.Parent()->Children()) {
        // Taken before the node itself is counted, so the number starts at zero: the third of
        // three gets 2.
        if (sibling.get() == &node) index = namesakes;
        namesakes += sibling->Name() == node.Name();
    }
    return namesakes > 1 ? fmt::format("{}[{}]", node.Name(), index) : node.Name();
}

/// The shortest target that leads back to the node.
std::string TargetOf(Node& node) {
    const auto* form = node.FindInParents<UIFormLogic>();
    Node* owner = form ? &form->GetNode() : &node;
    while (!form && owner->Parent()) owner = owner->Parent();

    std::string path;
    // Parents are put in front until the path finds this very node rather than an earlier match,
    // so "Ok" may grow to "Panel/Ok". For the owner itself the path stays empty, which FindTarget
    // reads as the owner.
    for (const Node* step = &node; step != owner && (path.empty() || Search(*owner, path) != &node); step = step->Parent())
        path = StepTo(*step) + (path.empty() ? "" : "/") + path;
    return (form ? std::to_string(form->UIFormDRId()) : owner->Name()) + "/" + path;
}

Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

}  // namespace

Node* FindForm(int id) {
    if (!GameLuncherEntry::UI) return nullptr;
    Node* found = nullptr;
    // There is no early exit: of several forms with the id, the last in the list wins.
    for (const auto& form : GameLuncherEntry::UI->GetAllLoadedUIForms())
        if (form && form->UIFormDRId() == id) found = &form->GetNode();
    return found;
}

Node* FindTarget(const std::string& target) {
    const auto [ownerName, path] = Split(target, '/');
    Node* owner = FindOwner(ownerName);
    if (!owner || !owner->IsActive()) return nullptr;
    return path.empty() ? owner : Search(*owner, path);
}

Vec2 PointOf(const std::string& target) {
    const auto shown = [&](std::optional<Vec2> point) {
        if (!point) throw Failure(fmt::format("'{}' is not on the screen", target));
        return *point;
    };
    if (target.starts_with("item:")) return shown(ModeProbe::Current().PaletteItemPoint(Command::ToInteger(Split(target, ':').second)));
    if (target.starts_with("cell:")) {
        const auto [column, row] = Split(Split(target, ':').second, ',');
        return shown(ModeProbe::Current().CellPoint(Command::ToInteger(column), Command::ToInteger(row)));
    }
    // The prefixes are tested first, so what is left without a slash has to be "x,y", counted from
    // the top left.
    if (target.find('/') == target.npos) {
        const auto [x, y] = Split(target, ',');
        return FlipY({Command::ToNumber(x), Command::ToNumber(y)});
    }
    OwnerNamed(Split(target, '/').first);  // to say so if it is not there
    const Node* node = FindTarget(target);
    const RectTransform* frame = node ? node->Get<RectTransform>() : nullptr;
    return shown(frame ? std::optional(frame->ScreenRect().Center()) : std::nullopt);
}

std::vector<std::string> ReachableControls(const Node* root) {
    std::vector<std::string> targets;
    for (const UiElement& element : Ui::VisibleElements(root)) {
        // The test is made at the centre, so a control that something else covers there is left
        // out. The hit may be a child, such as a button's label, hence IsWithin.
        const Graphic* hit = element.IsInteractable ? Ui::HitTest(element.ScreenRect.Center()) : nullptr;
        if (hit && hit->GetNode().IsWithin(*element.Owner)) targets.push_back(TargetOf(*element.Owner));
    }
    return targets;
}

Reply DescribeUi(const std::string& owner) {
    Reply nodes = Reply::array();
    for (const UiElement& element : Ui::VisibleElements(owner.empty() ? nullptr : &OwnerNamed(owner))) {
        // The upper edge is Max.y, and flipping it gives the corner from the top left. On a screen
        // 960 high, an element from 100 to 140 has its corner at 820 and a height of 40.
        const IVec2 corner = glm::round(FlipY({element.ScreenRect.Min.x, element.ScreenRect.Max.y}));
        const IVec2 size = glm::round(element.ScreenRect.Size());
        Reply node{{"target", TargetOf(*element.Owner)}, {"rect", {corner.x, corner.y, size.x, size.y}}};
        if (element.IsControl) node.update({{"button", true}, {"interactable", element.IsInteractable}});
        // A node that is no control is listed with its text even when that is empty; a control
        // gets the key only if it has a text.
        if (!element.IsControl || !element.Text.empty()) node["text"] = element.Text;
        nodes.push_back(std::move(node));
    }
    return nodes;
}

}  // namespace rt::driver
