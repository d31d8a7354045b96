/*
 * Builds the tweens of a node from pairs of getter and setter. Plain moves go through TweenVector
 * and TweenAxis; rotations, jumps and swings compute their own path in a function of t. These come
 * in two steps: an outer function reads the starting value when it is called, not when the tween
 * is created, and returns the one that applies t. All of them hold the node by reference, so none
 * may run once the node is gone.
 */
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace rt {
namespace {

using Getter = Vec3 (Node::*)() const;
using Setter = void (Node::*)(Vec3);

Tween TweenVector(Node& node, Getter get, Setter set, Vec3 to, float seconds) {
    return Tween::To(
        node, [&node, get] { return (node.*get)(); }, [&node, set](Vec3 value) { (node.*set)(value); }, to, seconds);
}

/// Leaves the other two axes to whoever else moves them.
Tween TweenAxis(Node& node, Getter get, Setter set, int axis, float to, float seconds) {
    const auto setAxis = [&node, get, set, axis](float value) {
        // Reads the whole vector afresh for each step, so that tweens of x and y on the same node
        // can run together.
        Vec3 vector = (node.*get)();
        vector[axis] = value;
        (node.*set)(vector);
    };
    return Tween::To(
        node, [&node, get, axis] { return (node.*get)()[axis]; }, setAxis, to, seconds);
}

Tween TweenAngles(Node& node, Quat (Node::*get)() const, void (Node::*set)(Quat), Vec3 to, float seconds, Turn turn) {
    return Tween::Custom(node, seconds, [=, &node]() -> Tween::Apply {
        const Vec3 from = ToEuler((node.*get)());
        Vec3 change = to - from;
        if (turn == Turn::ShortWay) {
            // Brings each change into -180 to 180 degrees: from 350 to 10 the change is -340,
            // which becomes 20, so the turn passes through 360 and ends at 370. Without it, a
            // target of 720 from 0 makes two full turns.
            for (int axis = 0; axis < Vec3::length(); ++axis) change[axis] = std::remainder(change[axis], 360.f);
        }
        return [=, &node](float t) { (node.*set)(FromEuler(from + change * t)); };
    });
}

/// `rates` makes each axis swing at its own pace.
Tween Swing(Node& node, Getter get, Setter set, Vec3 reach, Vec3 rates, float seconds) {
    // A sine that fades out. With a rate of 2, t = 0.25 gives 0.75 of the reach and t = 0.75 gives
    // -0.25 of it, so a rate counts half waves. The factor (1 - t) is 0 at the end, which brings
    // the value back to rest whatever the rate.
    const auto begin = [=, &node]() -> Tween::Apply {
        return
            [=, &node, rest = (node.*get)()](float t) { (node.*set)(rest + reach * glm::sin(rates * (glm::pi<float>() * t)) * (1 - t)); };
    };
    return Tween::Custom(node, seconds, begin).Ease(Easing::Linear);
}

}  // namespace

Tween Node::TweenPosition(Vec3 to, float seconds) { return TweenVector(*this, &Node::Position, &Node::SetPosition, to, seconds); }
Tween Node::TweenLocalPosition(Vec3 to, float seconds) {
    return TweenVector(*this, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}
Tween Node::TweenLocalX(float to, float seconds) { return TweenAxis(*this, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, seconds); }
Tween Node::TweenLocalY(float to, float seconds) { return TweenAxis(*this, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, seconds); }
Tween Node::TweenLocalZ(float to, float seconds) { return TweenAxis(*this, &Node::LocalPosition, &Node::SetLocalPosition, 2, to, seconds); }
Tween Node::TweenScale(Vec3 to, float seconds) { return TweenVector(*this, &Node::LocalScale, &Node::SetLocalScale, to, seconds); }
Tween Node::TweenScale(float to, float seconds) { return TweenScale(Vec3(to), seconds); }
Tween Node::TweenScaleX(float to, float seconds) { return TweenAxis(*this, &Node::LocalScale, &Node::SetLocalScale, 0, to, seconds); }

// Takes the short way on each axis, so a target a full 360 degrees away on an axis does not move
// it.
Tween Node::TweenRotation(Vec3 to, float seconds) {
    return TweenAngles(*this, &Node::Rotation, &Node::SetRotation, to, seconds, Turn::ShortWay);
}

Tween Node::TweenLocalRotation(Vec3 to, float seconds, Turn turn) {
    return TweenAngles(*this, &Node::LocalRotation, &Node::SetLocalRotation, to, seconds, turn);
}

Tween Node::TweenJump(Vec3 to, float height, int jumps, float seconds) {
    const auto begin = [=, this]() -> Tween::Apply {
        return [=, this, from = Position()](float t) {
            // The place within the current jump, from 0 to 1. With 2 jumps, t = 0.25 gives 0.5,
            // where 4 * 0.5 * 0.5 makes the full height; t = 0.5 and t = 1 give 0, which is on the
            // straight line to the target.
            const float arc = glm::fract(t * static_cast<float>(jumps));
            SetPosition(glm::mix(from, to, t) + Axis::Up * (4 * height * arc * (1 - arc)));
        };
    };
    return Tween::Custom(*this, seconds, begin).Ease(Easing::Linear);
}

Tween Node::PunchScale(Vec3 punch, float seconds, int swings) {
    return Swing(*this, &Node::LocalScale, &Node::SetLocalScale, punch, Vec3(static_cast<float>(swings)), seconds);
}

Tween Node::ShakePosition(Vec3 strength, float seconds, int swings) {
    // Different rates keep the axes from moving along one straight line: 10 swings make 10, 13.7
    // and 7.1 half waves.
    constexpr Vec3 OutOfStep{1, 1.37f, 0.71f};
    return Swing(*this, &Node::LocalPosition, &Node::SetLocalPosition, strength, OutOfStep * static_cast<float>(swings), seconds);
}

void Node::KillTweens() { Tween::KillAll(*this); }

}  // namespace rt
