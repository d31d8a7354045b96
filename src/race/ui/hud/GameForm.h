#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "race/flow/RaceEvents.h"
#include "race/ui/common/RaceFormBase.h"

namespace rt {
class RawImage;
class VyButton;
}  // namespace rt

namespace rt::VyRace {

class BlockItemButtonGroup;
class GameStartCDAnim;

/// The race's HUD. It runs the countdown, and then offers the pause button, the "go" control and the items.
class GameForm final : public RaceFormBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;
    void OnCover() override;
    void OnReveal() override;

    void StartRacing();
    void OnUpdateUserCarMirrorState(const UserCarRearviewMirrorEventArgs& event);

    Handle<VyButton> _reStartBtn;
    Handle<GameStartCDAnim> _cdAnimCtrl;
    Handle<BlockItemButtonGroup> _blockItemButtonGroup;
    Handle<Node> _StartTipObj;
    Handle<Node> _rectTrsRearviewMirror;
    Handle<RawImage> _rawImgRearviewMirror;

    bool lastMirrorState = false;
    Tween _mirrorAnim;
    Subscription _mirrorRequests;
};

}  // namespace rt::VyRace
