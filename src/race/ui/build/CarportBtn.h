#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace rt {
class VyButton;
}  // namespace rt

namespace rt::VyRace {

/// The button of one carport. It shakes off its lock the first time that it is seen open.
class CarportBtn : public Component {
public:
    void OnOpen(int carportIndex);
    void OnClose();
    /// Shows whether its carport is locked, open or in use.
    void Refresh();

    void Describe(Fields& fields) override;

private:
    enum class State { Locked, Unlocked, Selected };

    void OnCreate() override;
    void OnClickBtn();
    void SetState(State state);
    void PlayUnlockAnim();

    Handle<VyButton> btnClick;
    Handle<Node> trsLockBg;
    Handle<Node> trsLockIcon;
    Handle<Node> objTxt;
    Handle<Node> _selectedBg;
    Handle<Node> objUnlockEffect;

    int bindCarportIndex = 0;
    Tween unlockAnimSeq;
};

}  // namespace rt::VyRace
