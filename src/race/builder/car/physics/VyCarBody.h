#pragma once

#include "engine/core/Signal.h"
#include "race/builder/car/physics/ZevoBody.h"

namespace rt::VyRace {

/// The game's car body, which tells whoever asks about the triggers that its blocks meet.
class VyCarBody : public ZevoBody {
public:
    Signal<Collider&> OnCarBodyTriggerEnterEvent;
    Signal<Collider&> OnCarBodyTriggerExitEvent;
    Signal<Collider&> OnCarBodyTriggerStayEvent;

    void onTriggerEnter(Collider& other) override { OnCarBodyTriggerEnterEvent.Emit(other); }
    void onTriggerExit(Collider& other) override { OnCarBodyTriggerExitEvent.Emit(other); }
    void onTriggerStay(Collider& other) override { OnCarBodyTriggerStayEvent.Emit(other); }
};

}  // namespace rt::VyRace
