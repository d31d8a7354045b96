/*
 * Declares a gold display whose event subscription lasts from enabling to disabling.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rt {
class Text;
}

namespace rt::Combat {

/// The gold counter.
class CombatCoinTitleBar : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    // Without this, a disabled counter would keep redrawing its text.
    void OnDisable() override { _goldChanged.Reset(); }
    void ShowCount();

    Handle<Text> mTxtCoinCount;
    Subscription _goldChanged;
};

}  // namespace rt::Combat
