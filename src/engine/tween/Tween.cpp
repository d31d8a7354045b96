/*
 * Runs animations whose Track objects live in one shared list, while Tween and Sequence are light
 * handles that hold them weakly. A factory puts a track on the list, the chained setters alter it
 * in place, and UpdateAll advances it by the frame's delta and seeks it to the new time. Adding a
 * tween to a sequence takes it off the list and makes the sequence's items its owner, so from then
 * on it moves only with that sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime/Time.h"
#include "engine/tween/Track.h"

namespace rt {
namespace {

/// All that are not part of a sequence.
std::vector<std::shared_ptr<Track>> running;

// The list keeps the lasting strong reference. The returned copy only holds the track until the
// caller has built its handle.
std::shared_ptr<Track> NewTrack(const Object& owner) {
    const auto track = running.emplace_back(std::make_shared<Track>());
    track->Owner = &owner;
    return track;
}

// Keeps items sorted by time. The upper bound puts a new item behind those with an equal time, so
// with items at 0, 1 and 1, another at 1 goes last.
void Place(Track& sequence, Track::Item item) {
    sequence.Items.insert(std::ranges::upper_bound(sequence.Items, item.At, {}, &Track::Item::At), std::move(item));
}

}  // namespace

Tween::Tween(std::shared_ptr<Track> track) : _track(std::move(track)) {}

Tween Tween::Custom(const Object& owner, float seconds, std::function<Apply()> begin) {
    const auto track = NewTrack(owner);
    track->Duration = std::max(seconds, 0.f);
    track->Curve = Easing::OutQuad;
    track->Begin = std::move(begin);
    return Tween(track);
}

void Tween::KillAll(const Object& owner) {
    // Only marks the tracks; the next UpdateAll takes them off the list. The list therefore keeps
    // its shape if a callback calls this during a pass.
    for (const auto& track : running) track->IsKilled = track->IsKilled || track->Owner == &owner;
}

void Tween::KillAll() { running.clear(); }

void Tween::UpdateAll() {
    // Seeking may run callbacks that start, adopt or clear tweens, which would invalidate
    // iterators into the list, so the pass walks a copy. A tween started during the pass first
    // advances in the next one.
    for (const auto& track : std::vector(running)) {
        const float dt = track->IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
        // The parent check matters for a track that a sequence adopted earlier in this same pass,
        // as it is still in the copy. A zero delta skips the seek altogether, so scaled tweens do
        // nothing while time stands still.
        if (track->Parent || track->IsPaused || track->IsComplete() || dt == 0) continue;
        track->Elapsed += dt;
        track->Seek(track->Elapsed);
    }
    std::erase_if(running, [](const auto& track) { return track->IsDead(); });
}

// Null for an empty handle, a released track and a dead one that is still listed. The other
// methods go through here, which is what makes them do nothing on such handles.
std::shared_ptr<Track> Tween::Live() const {
    auto track = _track.lock();
    return track && !track->IsDead() ? track : nullptr;
}

Tween Tween::Ease(Easing easing) const {
    if (const auto track = Live()) track->Curve = easing;
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    if (const auto track = Live()) {
        // Zero would mean no run at all and becomes 1; negative counts pass through and mean
        // endless.
        track->Loops = count == 0 ? 1 : count;
        track->Looping = type;
    }
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto track = Live()) track->Delay = seconds;
    return *this;
}

Tween Tween::Unscaled() const {
    if (const auto track = Live()) track->IsUnscaled = true;
    return *this;
}

Tween Tween::KeepAlive() const {
    if (const auto track = Live()) track->OutlivesCompletion = true;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    if (const auto track = Live()) track->OnUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (const auto track = Live()) track->OnComplete = std::move(action);
    return *this;
}

void Tween::Play() const {
    if (const auto track = Live()) track->IsPaused = false;
}

void Tween::Pause() const {
    if (const auto track = Live()) track->IsPaused = true;
}

void Tween::Restart() const {
    if (const auto track = Live()) track->Rewind(true);
    Play();
}

void Tween::Complete() const {
    // An endless track has no finite length to seek to.
    if (const auto track = Live(); track && std::isfinite(track->Length())) track->Seek(track->Length());
}

void Tween::Kill() const {
    if (const auto track = Live()) track->IsKilled = true;
}

bool Tween::IsAlive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
    const auto track = Live();
    return track && !track->IsPaused && !track->IsComplete();
}

Sequence::Sequence(const Object& owner) : Tween(NewTrack(owner)) {}

const Sequence& Sequence::Append(const Tween& tween) const {
    const auto sequence = Live();
    // Moves the join point to the present end before joining. After a first tween of 2 seconds, an
    // appended one starts at 2, and so does whatever is joined next.
    if (sequence) sequence->LastAppendedAt = sequence->Duration;
    return Join(tween);
}

const Sequence& Sequence::Join(const Tween& tween) const {
    const auto sequence = Live();
    return sequence ? Insert(sequence->LastAppendedAt, tween) : *this;
}

const Sequence& Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto sequence = Live();
    const auto child = tween.Live();
    // A track can have one parent only, so a tween that already belongs to a sequence is ignored,
    // as is the sequence itself.
    if (!sequence || !child || child->Parent || child == sequence) return *this;
    // The local strong reference keeps the child alive between leaving the list and being stored
    // in the sequence.
    std::erase(running, child);
    child->Parent = sequence.get();
    // An endless part goes on for as long as the sequence does, and lends it one loop's length.
    const double length = child->Loops < 0 ? child->Delay + child->Duration : child->Length();
    // The sequence only ever grows here: at a duration of 2, a part of length 0.5 at 1 leaves it
    // at 2, and one of length 3 makes it 4.
    sequence->Duration = std::max(sequence->Duration, atSeconds + static_cast<float>(length));
    Place(*sequence, {atSeconds, child, {}});
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = Live()) {
        // The join point is the interval's start, not its end: with 1 second added at 2, a
        // following Join starts at 2 and a following Append at 3.
        sequence->LastAppendedAt = sequence->Duration;
        sequence->Duration += seconds;
    }
    return *this;
}

const Sequence& Sequence::AppendCallback(std::function<void()> action) const {
    if (const auto sequence = Live()) {
        // A callback takes no time, so the duration stays as it is and a following Join or Append
        // starts at the same moment.
        sequence->LastAppendedAt = sequence->Duration;
        Place(*sequence, {sequence->Duration, nullptr, std::move(action)});
    }
    return *this;
}

}  // namespace rt
