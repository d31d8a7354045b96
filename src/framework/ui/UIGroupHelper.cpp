/*
 * Names a UI group after its node and walks its forms from top to bottom, passing down what the
 * higher ones impose on the lower.
 */
#include "framework/ui/UIGroupHelper.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "framework/ui/UIFormLogic.h"

namespace rt {

void UIGroupHelper::Describe(Fields& fields) { fields("Depth", _depth); }

std::string_view UIGroupHelper::GroupName() const {
    constexpr std::string_view Prefix = "Group - ";
    const std::string_view name = GetNode().Name();
    return name.starts_with(Prefix) ? name.substr(Prefix.size()) : name;
}

void UIGroupHelper::Refresh() {
    const std::vector<Handle<UIFormLogic>> stack = _forms;
    bool covered = false;
    bool paused = false;
    // Take A, B, C from the bottom, where B pauses what it covers: C gets depth 3 and is free, B
    // is covered, A is covered and paused.
    for (int depthInGroup = static_cast<int>(stack.size()); depthInGroup > 0; --depthInGroup) {
        // A hook that opens or closes a form has refreshed the newer stack already.
        if (stack != _forms) return;
        UIFormLogic* form = stack[depthInGroup - 1].Get();
        if (!form) continue;
        form->OnDepthChanged(_depth, depthInGroup);
        form->SetPaused(paused);
        form->SetCovered(covered);
        covered = true;
        paused = paused || form->_pauseCoveredUIForm;
    }
}

}  // namespace rt
