#pragma once

#include <vector>

#include "race/flow/level/SceneItem.h"

namespace rt {
class Body;
}

namespace rt::VyRace {

/// A wall of loose pieces, the bodies below it. The trigger on its own node lets the right tool make them light.
/// Pieces that every car has left behind, and that no race camera shows, are put to sleep: a scattered wall can rock
/// and tumble for seconds, and would cost the solver more than both cars together.
class LooseWall : public SceneItem {
public:
    /// Of each piece, in kilograms.
    void ChangeMass(float mass);

    /// World units behind the last car beyond which a piece out of sight sleeps.
    static constexpr float SleepBehind = 8;

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;

    std::vector<Handle<Body>> _walls;

private:
    float _sleepCheckIn = 0;  ///< seconds
    int _stepsSeen = 0;       ///< until it has been put to sleep as built
};

/// Bricks, for the drill.
class SceneWallGroup : public LooseWall {};

/// Snow, for the plough.
class SceneSnowWallGroup : public LooseWall {};

/// A pane, the child "Fulls", that turns into shards when a car reaches it. The bodies under "Wood" are its frame.
class GlassWallGroup : public SceneWallGroup {
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void SetIntact(bool intact);
};

/// Deactivates the bodies below it once they are falling out of the world, and then itself.
class DisableWhenFall : public Component {
    void OnCreate() override;
    void OnFixedUpdate() override;

    std::vector<Handle<Body>> _rbs;
    float _checkInter = 1;  ///< seconds to the next look
};

}  // namespace rt::VyRace
