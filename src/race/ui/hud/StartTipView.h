#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace rt::VyRace {

/// A bare touch area.
class PointerButton : public Component, public PointerHandler {
public:
    Signal<> OnClickDownEvent;
    Signal<> OnClickUpEvent;
    Signal<> OnClickCompletedEvent;

    void OnPointerDown(const PointerEvent&) override { OnClickDownEvent.Emit(); }
    void OnPointerUp(const PointerEvent&) override { OnClickUpEvent.Emit(); }
    void OnPointerClick(const PointerEvent&) override { OnClickCompletedEvent.Emit(); }
};

/// The "go" control: the player's car drives while it is held. Any form that opens lets it go.
class StartTipView : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsGoing() const { return mIsGoing; }
    void SetIsGoing(bool going);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHoldDown();
    void OnHoldUp();

    Handle<Node> state_idle;
    Handle<Node> state_go;
    Handle<PointerButton> btnClick;
    bool mIsGoing = false;
    std::vector<Subscription> _subscriptions;
};

}  // namespace rt::VyRace
