/*
 * Poses the tutorial finger at once, or appends its press and lift to a caller's sequence as
 * linear moves.
 */
#include "shell/guide/GuideFinger.h"

namespace rt {

namespace {

void AppendMove(const Sequence& sequence, Node& finger, Vec3 angles, Vec3 scale, float seconds) {
    // The scale is joined to the rotation, so a move of 0.3 seconds lengthens the sequence by 0.3,
    // not 0.6.
    sequence.Append(finger.TweenLocalRotation(angles, seconds).Ease(Easing::Linear))
        .Join(finger.TweenScale(scale, seconds).Ease(Easing::Linear));
}

}  // namespace

void GuideFinger::Pose(Node& finger, Vec3 angles) {
    finger.SetLocalRotation(FromEuler(angles));
    finger.SetLocalScale(Vec3(1));
}

void GuideFinger::AppendPress(const Sequence& sequence, Node& finger, float seconds) {
    AppendMove(sequence, finger, Vec3(0), PressedScale, seconds);
}

void GuideFinger::AppendLift(const Sequence& sequence, Node& finger, float seconds) {
    AppendMove(sequence, finger, Tilt, Vec3(1), seconds);
}

}  // namespace rt
