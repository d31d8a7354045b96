#pragma once

#include <vector>

#include "race/flow/level/course/AICreator.h"
#include "shell/util/SceneSingleton.h"

namespace rt {
class Camera;
}

namespace rt::VyRace {

/// A checkpoint, to which a stuck car is moved. It stands where a wheel's hub would be, and never at the origin.
class SafePoint : public Component {
public:
    Vec3 GetPosition() const { return GetNode().Position(); }
};

/// What the race needs to know of the loaded level. It also counts the checkpoints that the player passes.
class LevelReader : public SceneSingleton<LevelReader> {
public:
    /// Looks through the level that has just been loaded.
    void Read();
    /// With `checkTime` it is a fixed step, and only one in each second counts.
    void CheckSafePoint(bool checkTime);

    Handle<Camera> UICamera;
    /// None on a level without an opponent.
    Handle<VyRace::AICreator> AICreator;
    /// The finish line.
    Handle<Node> LevelEndTransform;
    /// In the order in which they are passed.
    std::vector<Handle<SafePoint>> SafePoints;
    int PassedSafePointCount = 0;

private:
    void OnCreate() override;
    void OnFixedUpdate() override { CheckSafePoint(true); }

    float checkDuration = 0;  ///< seconds since the last count
};

}  // namespace rt::VyRace
