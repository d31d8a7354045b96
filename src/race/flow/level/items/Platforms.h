#pragma once

#include <array>

#include "race/flow/level/SceneItem.h"

namespace rt {
class Body;
}

namespace rt::VyRace {

/// A kinematic body that travels between two points, and rests in between journeys.
class RailItem : public SceneItem {
public:
    float Speed;  ///< units per second

    void Describe(Fields& fields) override;

protected:
    explicit RailItem(float speed) : Speed(speed) {}

    void OnCreate() override;
    /// One fixed step of the journey, `distance` units long.
    virtual void Travel(Body& mover, float distance) = 0;
    void Rest() { _remainInterval = _interval; }

    Handle<Body> _mover;
    std::array<Vec3, 2> _path{};  ///< the start and the end, world space

private:
    void OnFixedUpdate() override;

    Handle<Node> _startPoint;
    Handle<Node> _endPoint;
    float _interval = 1;  ///< seconds of rest
    float _remainInterval = 0;
};

/// Goes to its start point, and then to and fro.
class MovingPlatformItem : public RailItem {
public:
    MovingPlatformItem() : RailItem(2) {}

private:
    void Travel(Body& mover, float distance) override;

    int _reachCount = 0;
};

/// Runs from its start point to its end point, and is back at the start at once.
class TrainItem : public RailItem {
public:
    TrainItem() : RailItem(4) {}

private:
    void OnCreate() override;
    void Travel(Body& mover, float distance) override;
};

}  // namespace rt::VyRace
