#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace rt {

/// What is behind a `Tween`: one animated value, or the items of a sequence.
class Track {
public:
    struct Item {
        float At = 0;  ///< seconds into the sequence
        std::shared_ptr<Track> Child;
        std::function<void()> Callback;
    };

    Handle<const Object> Owner;
    float Duration = 0;  ///< seconds of one loop
    float Delay = 0;
    Easing Curve = Easing::Linear;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    std::function<Tween::Apply()> Begin;
    std::function<void()> OnUpdate;
    std::function<void()> OnComplete;

    std::vector<Item> Items;  ///< by time
    float LastAppendedAt = 0;

    double Elapsed = 0;
    bool IsUnscaled = false;
    bool OutlivesCompletion = false;
    bool IsPaused = false;
    bool IsKilled = false;
    Track* Parent = nullptr;

    /// With its delay and all its loops; infinite for an endless one.
    double Length() const;
    bool IsDead() const { return IsKilled || !Owner || (Parent && Parent->IsDead()); }
    bool IsComplete() const { return _complete; }

    /// Moves to that many seconds from its start, doing all that lies on the way. `shift` counts the incremental loops of
    /// the sequences around it.
    void Seek(double time, int shift = 0);
    /// Back to before the start; `restoreValues` also puts the animated values back.
    void Rewind(bool restoreValues);

private:
    void ShowLoop(float fraction, int shift);
    void PlayItems(float position, int shift);
    void RewindItems(bool restoreValues);

    Tween::Apply _apply;
    int _loop = 0;
    float _position = -1;  ///< seconds into the loop; below 0 before its first moment
    int _rewinds = 0;      ///< lets a pass notice that a callback has restarted it
    bool _complete = false;
};

}  // namespace rt
