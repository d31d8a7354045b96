/*
 * Plays keyframed offsets on nodes. OnStart records each tracked node with its rest pose, and
 * OnUpdate samples the current state for it, blends from the offset held when the value last
 * changed, and applies the result to the rest pose. SetInteger moves nothing itself: it restarts
 * the clock and stores the offsets to fade from.
 */
#include "engine/render/effects/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/render/effects/Ramp.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt {

void Animator::Track::Describe(Fields& fields) {
    fields("Node", Path);
    fields("Position", Position);
    fields("Rotation", Rotation);
    fields("Scale", Scale);
    fields("Linear", Linear);
}

void Animator::State::Describe(Fields& fields) {
    fields("Value", Value);
    fields("Duration", Duration);
    fields("Loop", Loop);
    fields("Tracks", Tracks);
}

void Animator::Describe(Fields& fields) {
    fields("Parameter", _parameter);
    fields("Value", _value);
    fields("CrossFade", _crossFade);
    fields("States", _states);
}

void Animator::SetInteger(std::string_view name, int value) {
    if (name != _parameter) return Log::Warning("The animator of '{}' has no parameter '{}'.", GetNode().Name(), name);
    // Setting the value it already has changes nothing, so a caller may repeat it every frame
    // without restarting the state.
    if (std::exchange(_value, value) == value) return;
    _time = 0;
    // Fading from the current offset, not from the old state's, keeps a change in the middle of a
    // fade from making the node jump.
    for (Target& target : _targets) target.FadeFrom = target.Current;
}

void Animator::OnStart() {
    for (const State& state : _states) {
        for (const Track& track : state.Tracks) {
            // Several states may move the same node; it gets one target, found by its path.
            if (std::ranges::count(_targets, track.Path, &Target::Path) > 0) continue;
            if (Node* node = track.Path.empty() ? &GetNode() : GetNode().Find(track.Path))
                _targets.push_back({track.Path, node, {node->LocalPosition(), node->LocalRotation(), node->LocalScale()}, {}, {}});
            else
                Log::Warning("The animator of '{}' can not find '{}'.", GetNode().Name(), track.Path);
        }
    }
}

void Animator::OnUpdate() {
    _time += Time::Delta();
    // With a cross-fade of 0.2 seconds, 0.05 seconds in gives a share of 0.25. A cross-fade of 0
    // goes straight to 1 and is never divided by.
    const float share = _time < _crossFade ? _time / _crossFade : 1;
    for (Target& target : _targets) {
        if (!target.Moved) continue;
        const Offset &from = target.FadeFrom, to = Sample(target.Path);
        target.Current = {glm::mix(from.Position, to.Position, share), glm::slerp(from.Rotation, to.Rotation, share),
                          glm::mix(from.Scale, to.Scale, share)};
        target.Moved->SetLocalPosition(target.Rest.Position + target.Current.Position);
        target.Moved->SetLocalRotation(target.Rest.Rotation * target.Current.Rotation);
        target.Moved->SetLocalScale(target.Rest.Scale * target.Current.Scale);
    }
}

Animator::Offset Animator::Sample(const std::string& path) const {
    const auto state = std::ranges::find(_states, _value, &State::Value);
    // The neutral offset lets the node fade back to its rest pose instead of freezing where it
    // was.
    if (state == _states.end()) return {};
    const auto track = std::ranges::find(state->Tracks, path, &Track::Path);
    if (track == state->Tracks.end()) return {};

    // After 5 seconds of a 2 second state, rounds is 2.5, and a loop keeps the 0.5. Without a
    // duration the state counts as one full round, which a loop turns back into 0.
    const float rounds = state->Duration > 0 ? _time / state->Duration : 1, progress = state->Loop ? glm::fract(rounds) : rounds;
    const auto mix = [&](Vec3 a, Vec3 b, float t) { return glm::mix(a, b, track->Linear ? t : glm::smoothstep(0.f, 1.f, t)); };
    const auto keyed = [&](const std::vector<Vec3>& keys, float neutral) {
        return keys.empty() ? Vec3(neutral) : SampleRamp(keys, progress, mix);
    };
    return {keyed(track->Position, 0), FromEuler(keyed(track->Rotation, 0)), keyed(track->Scale, 1)};
}

}  // namespace rt
