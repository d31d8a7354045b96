/*
 * Builds two endless tweens that draw the eye to a node. Both put the node back into its resting
 * pose before they start, so a cut-off run leaves no trace in the next.
 */
#include "race/ui/build/AttentionAnims.h"

#include <cmath>

namespace rt::VyRace {
namespace {

constexpr float WriggleSeconds = 0.5f;
constexpr float WriggleDegrees = 40;
constexpr float WriggleTurns = 2;
constexpr float WrigglePunch = 0.5f;
constexpr int WrigglePunchSwings = 3;
constexpr float WrigglePauseSeconds = 2;

constexpr float NudgeScale = 0.8f;
constexpr float DipSeconds = 0.3f;

}  // namespace

void RotateAndScaleAnim::Play() {
    Stop();
    if (!_target) return;
    Node& target = *_target;
    const auto shake = [&target](float t) {
        // The swing fades out as t runs from 0 to 1: 35 degrees at t = 0.125, -25 at 0.375 and 0
        // at the end, so the pause begins upright.
        target.SetLocalRotation(FromEuler({0, 0, WriggleDegrees * (1 - t) * std::sin(t * WriggleTurns * glm::two_pi<float>())}));
    };
    _sequence = Sequence(target)
                    .Append(Tween::Value(target, 0.f, 1.f, WriggleSeconds, shake).Ease(Easing::Linear))
                    .Join(target.PunchScale(Vec3(WrigglePunch), WriggleSeconds, WrigglePunchSwings))
                    .AppendInterval(WrigglePauseSeconds)
                    .Loops(Tween::Forever);
}

void RotateAndScaleAnim::Stop() {
    _sequence.Kill();
    if (!_target) return;
    // Killed in mid-swing, the node would stay tilted and scaled.
    _target->SetLocalRotation(NoRotation);
    _target->SetLocalScale(Vec3(1));
}

Tween PlayNudge(Node& button, float pauseSeconds) {
    button.SetLocalScale(Vec3(1));
    const Sequence nudge(button);
    nudge.AppendInterval(pauseSeconds);
    // Four steps of 0.3 seconds make a round last 1.2 seconds plus the pause.
    for (const float scale : {NudgeScale, 1.f, NudgeScale, 1.f}) nudge.Append(button.TweenScale(scale, DipSeconds).Ease(Easing::Linear));
    return nudge.Loops(Tween::Forever);
}

}  // namespace rt::VyRace
