#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/tween/Easing.h"

namespace rt {

class Track;

enum class LoopType {
    Restart,
    Yoyo,         ///< there and back; each leg is one loop
    Incremental,  ///< each loop goes on from where the last ended
};

/// A handle to an animation. It plays by itself from the next tween pass, also on an inactive node, and dies with its
/// owner or when it completes. Every operation is harmless on a dead or empty handle.
class Tween {
public:
    static constexpr int Forever = -1;
    /// Sets the animated value for an eased progress, which may lie outside 0 to 1.
    using Apply = std::function<void(float progress)>;

    Tween() = default;

    /// `begin` runs when the tween first starts: it reads the start value and returns what applies the progress.
    static Tween Custom(const Object& owner, float seconds, std::function<Apply()> begin);
    /// From what `get` returns when the tween first starts.
    template <class T, class TGet, class TSet>
    static Tween To(const Object& owner, TGet get, TSet set, T to, float seconds) {
        return Custom(owner, seconds, [=]() -> Apply { return [=, from = T(get())](float t) { set(from * (1 - t) + to * t); }; });
    }
    template <class T, class TSet>
    static Tween Value(const Object& owner, T from, T to, float seconds, TSet set) {
        return To(
            owner, [from] { return from; }, set, to, seconds);
    }

    /// Kills the owner's tweens and sequences, but not those that are part of another's sequence.
    static void KillAll(const Object& owner);
    static void KillAll();
    /// The tween pass of a frame.
    static void UpdateAll();

    /// Quadratic-out by default; a sequence is linear, and an ease warps its whole clock.
    Tween Ease(Easing easing) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween Delay(float seconds) const;
    /// Runs on unscaled time.
    Tween Unscaled() const;
    /// Outlives its completion, so that it can be restarted.
    Tween KeepAlive() const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

    void Play() const;
    void Pause() const;
    /// Plays from the beginning, with the start value it first took.
    void Restart() const;
    /// Jumps to the end and completes; an endless one is left alone.
    void Complete() const;
    /// Stops where it is, without completing.
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;

protected:
    explicit Tween(std::shared_ptr<Track> track);
    std::shared_ptr<Track> Live() const;

private:
    friend class Sequence;

    std::weak_ptr<Track> _track;
};

/// Tweens and callbacks on one clock. A tween that is added belongs to the sequence from then on.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    /// At the end.
    const Sequence& Append(const Tween& tween) const;
    /// Together with what was appended last.
    const Sequence& Join(const Tween& tween) const;
    const Sequence& Insert(float atSeconds, const Tween& tween) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(std::function<void()> action) const;
};

}  // namespace rt
