#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace rt::VyRace {

/// Keeps its part of a screen invisible for a while each time it is enabled.
class DelayActive : public Component {
public:
    Signal<> OnActiveEvent;

    void Describe(Fields& fields) override { fields("DelayTime", _delayTime); }

private:
    void OnEnable() override { StartRoutine(Appear()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine Appear() {
        GetNode().GetOrAdd<CanvasGroup>().Alpha = 0;
        co_await Wait(_delayTime);
        GetNode().GetOrAdd<CanvasGroup>().Alpha = 1;
        OnActiveEvent.Emit();
    }

    float _delayTime = 1.5f;  ///< scaled seconds
};

}  // namespace rt::VyRace
