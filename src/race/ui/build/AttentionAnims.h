#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace rt::VyRace {

/// Makes a "new" mark wriggle every few seconds.
class RotateAndScaleAnim {
public:
    RotateAndScaleAnim() = default;
    explicit RotateAndScaleAnim(Node& target) : _target(&target) {}

    /// From the beginning, also when it is playing.
    void Play();
    void Stop();

private:
    Handle<Node> _target;
    Tween _sequence;
};

/// Nudges the player towards a button: two dips after every pause, until it is killed.
Tween PlayNudge(Node& button, float pauseSeconds);

}  // namespace rt::VyRace
