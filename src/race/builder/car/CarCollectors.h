#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rt::VyRace {

class CarBuilderEntity;

/// Tells its car when the body meets the finish line or a fall.
class ProcessCollectorForCar : public Component {
public:
    void Init(CarBuilderEntity& car);
    void DeInit() { _subscription.Reset(); }

private:
    void TryCollect(const Collider& other);
    /// These two return whether the collider is theirs.
    bool TryCollectCompleteTrigger(const Collider& other);
    bool TryCollectFailTrigger(const Collider& other);

    Handle<CarBuilderEntity> _carBuilderEntity;
    Subscription _subscription;
};

/// Picks up the coins that the player's car drives through.
class ItemCollectorForPlayer : public Component {
public:
    void Init(CarBuilderEntity& car);
    void DeInit() { _subscription.Reset(); }

private:
    static void TryCollectCoin(Collider& other);

    Subscription _subscription;
};

}  // namespace rt::VyRace
