/*
 * Calls the pause and cover hooks once per change of state; repeated values and forms that aren't
 * open are ignored.
 */
#include "framework/ui/UIFormLogic.h"

#include <utility>

#include "engine/scene/Node.h"

namespace rt {

void UIFormLogic::SetPaused(bool paused) {
    if (!_open || std::exchange(_paused, paused) == paused) return;
    GetNode().SetActive(!paused);
    paused ? OnPause() : OnResume();
}

void UIFormLogic::SetCovered(bool covered) {
    if (!_open || std::exchange(_covered, covered) == covered) return;
    covered ? OnCover() : OnReveal();
}

}  // namespace rt
