/*
 * Moves an animated value or a sequence to a given time. Seek finds the loop and the fraction
 * within it, ShowLoop turns these into an eased value or a position, and PlayItems passes that
 * position on to child tracks through their own Seek. Callbacks may kill or rewind the track in
 * the middle of this, so `_rewinds` is compared after them and the pass stops if it differs.
 */
#include "engine/tween/Track.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

namespace rt {
namespace {

/// Seconds of slack, so that a length of a whole number of frames does not take one more for rounding.
constexpr double Tolerance = 1e-5;

}  // namespace

double Track::Length() const { return Loops < 0 ? std::numeric_limits<double>::infinity() : Delay + double{Duration} * Loops; }

void Track::Seek(double time, int shift) {
    const bool atEnd = time >= Length() - Tolerance;
    // Being sought past the end again does not complete the track twice, and a track still in its
    // delay is left untouched.
    if (IsDead() || (atEnd && _complete) || (time < Delay && !atEnd && _position < 0)) return;
    const int rewinds = _rewinds;
    const auto interrupted = [&] { return IsDead() || rewinds != _rewinds; };

    // A loop without length takes one pass, so that an endless one does not spin.
    const double progress = Duration > 0 ? std::max(time - Delay, 0.0) / Duration : _loop + 1.5;
    // With a duration of 2 and 3 loops, time 5 is halfway through loop 2, the last; time 6 is the
    // end of that loop, not the start of a fourth.
    const int loop = atEnd ? std::max(Loops - 1, 0) : static_cast<int>(progress);
    while (_loop < loop) {
        // Finishes each loop that was skipped over, so that its items are not missed.
        if (!Items.empty() && (Duration > 0 || _position < 0)) ShowLoop(1, shift);
        if (interrupted()) return;
        ++_loop;
        if (Looping != LoopType::Yoyo) RewindItems(Looping == LoopType::Restart);
    }
    _loop = loop;
    if (atEnd || Duration > 0) ShowLoop(atEnd ? 1 : static_cast<float>(progress - loop), shift);
    if (OnUpdate && !interrupted()) OnUpdate();
    if (interrupted()) return;

    _complete = atEnd;
    if (!atEnd) return;
    // Set before OnComplete runs. A child stays alive, as its sequence may play it again.
    IsKilled = !OutlivesCompletion && !Parent;
    if (OnComplete) OnComplete();
}

void Track::ShowLoop(float fraction, int shift) {
    const bool isReturning = Looping == LoopType::Yoyo && _loop % 2 == 1;
    const float eased = Ease(Curve, isReturning ? 1 - fraction : fraction);
    // In loop 2 a value going from 0 to 10 runs from 20 to 30.
    if (Looping == LoopType::Incremental) shift += _loop;
    if (!Begin) return PlayItems(std::clamp(eased, 0.f, 1.f) * Duration, shift);
    // Kept through rewinds, so later passes start from the same value.
    if (!_apply) _apply = Begin();
    _position = fraction * Duration;
    _apply(eased + static_cast<float>(shift));
}

void Track::PlayItems(float position, int shift) {
    const float previous = std::exchange(_position, position);
    const bool forwards = position >= previous;
    const int rewinds = _rewinds;
    for (std::size_t step = 0; step < Items.size() && !IsDead() && rewinds == _rewinds; ++step) {
        // A copy, since a callback may change the list.
        const Item item = Items[forwards ? step : Items.size() - 1 - step];
        const bool wasReached = previous + Tolerance >= item.At;
        const bool isReached = position + Tolerance >= item.At;
        // A child already reached is also sought when playing backwards past its start, which
        // takes it back to its first value.
        if (item.Child && (isReached || wasReached)) item.Child->Seek(position - item.At, shift);
        if (item.Callback && isReached != wasReached) item.Callback();
    }
}

void Track::RewindItems(bool restoreValues) {
    _position = -1;
    // Last to first, so that where two children move the same value, the earlier one's start is
    // what remains.
    for (const Item& item : std::views::reverse(Items)) {
        if (item.Child) item.Child->Rewind(restoreValues);
    }
}

void Track::Rewind(bool restoreValues) {
    if (restoreValues && _apply && !IsDead()) _apply(0);
    RewindItems(restoreValues);
    Elapsed = 0;
    _loop = 0;
    _complete = false;
    ++_rewinds;
}

}  // namespace rt
