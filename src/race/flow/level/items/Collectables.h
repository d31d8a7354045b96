#pragma once

#include <string_view>

#include "race/flow/level/SceneItem.h"

namespace rt::VyRace {

/// A trigger that cars look out for themselves, first by its tag and then by its class.
class Collectable : public SceneItem {
public:
    static constexpr std::string_view Tag = "CollectAble";

private:
    void OnCreate() override { GetNode().SetTag(std::string(Tag)); }
};

/// The finish line.
class CompleteTrigger : public Collectable {
    void OnTriggerEnter(Collider& other) override;
};

/// Ends the race of a car that falls into it.
class FallTrigger : public Collectable {};

/// A coin on the road.
class Gold : public Collectable {
    void OnUpdate() override;
};

/// A target that vanishes with a thump when the player's car hits it.
class BeHitTriggerHandler : public Component {
    void OnTriggerEnter(Collider& other) override;

    bool isTriggerBeHit = false;
};

}  // namespace rt::VyRace
