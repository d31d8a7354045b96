#pragma once

#include <vector>

#include "combat/ui/CombatFormBase.h"
#include "engine/tween/Tween.h"

namespace rt::Combat {

/// The countdown over the HUD. It takes no input, and closes itself.
class CombatFightPrepareForm : public CombatFormBase {
public:
    void Describe(Fields& fields) override;
    /// Drops the signs in one after another; the last is gone a moment before the time is up.
    void StartDisplayCd(float showTime);

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;
    void ShowOnly(const Node* sign);

    std::vector<Handle<Node>> _displayCountDownGoArray;
    Tween _countdown;
};

}  // namespace rt::Combat
