#pragma once

#include "engine/tween/Tween.h"
#include "race/flow/level/SceneItem.h"

namespace rt::VyRace {

/// A piece of a bridge that drops away when told.
class SceneBoxFallDown : public SceneItem {
public:
    void FallDown() { _startFall = true; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool _startFall = false;
    float _fallTime = 0;  ///< seconds
    float _orignalY = 0;  ///< world space
};

/// Drops the boxes below it one after the other, once a car has entered its trigger.
class SceneBoxFallDownGroup : public SceneItem {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Collapse();

    float _interval = 0.2f;  ///< seconds from one box to the next
    bool _fall = false;
};

/// A box that bobs about local y -1.
class SceneMoveBoxVertical : public Component {
public:
    float StartPoint = 0;  ///< its phase, in half swings
    float Speed = 0;       ///< half swings per second
    float Length = 0;      ///< units to either side

private:
    void OnUpdate() override;

    float _time = 0;
};

/// Gives the bobbing boxes below it their speed and length, and each a phase of its own.
class SceneMoveBoxVerticalGroup : public SceneItem {
public:
    float Speed = 0.5f;
    float Length = 1;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};

/// A wall that goes down and up for ever, resting at either end.
class SceneMoveWallVertical : public SceneItem {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { _motion.Kill(); }

    Handle<Node> _mover;
    Handle<Node> _topPoint;
    Handle<Node> _bottomPoint;
    float _interval = 0.5f;  ///< seconds of rest before and after each move
    Tween _motion;
};

/// Base of the animations that only decorate.
class AnimAction : public Component {};

class RotateAnimAction : public AnimAction {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    bool _clockwise = false;
    float _speed = 180;     ///< degrees per second
    Vec3 _axis = Axis::Up;  ///< its own space
};

}  // namespace rt::VyRace
