/*
 * Stretches the group's node and sets its canvas's sorting order from the depth, at creation and
 * on each change: depth 2 gives 20000.
 */
#include "shell/ui/FormGroupHelper.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rt {

void FormGroupHelper::OnCreate() {
    GetNode().GetOrAdd<RectTransform>().Stretch();
    SetDepth(Depth());
}

void FormGroupHelper::SetDepth(int depth) {
    UIGroupHelper::SetDepth(depth);
    Canvas& canvas = GetNode().GetOrAdd<Canvas>();
    canvas.OverrideSorting = true;
    canvas.SortingOrder = DepthFactor * depth;
}

}  // namespace rt
