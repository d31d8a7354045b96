/*
 * Plays the front stretch until its time is up, then drops it and goes on with the next; the
 * manager discards a finished timeline one step later.
 */
#include "race/builder/car/items/MlTimeline.h"

#include "engine/core/runtime/Time.h"

namespace rt::VyRace {

MlTimeline& MlTimeline::Append(TimelineItem item) {
    _lines.push_back(std::move(item));
    return *this;
}

MlTimeline& MlTimeline::Stop() {
    _stop = true;
    return *this;
}

void MlTimeline::Update(float dt) {
    if (_stop || _lines.empty()) return;
    const TimelineItem& current = _lines.front();
    if (current.OnUpdateEvent) current.OnUpdateEvent();
    // The step carried over from the stretch before may already cover a short one.
    if (current.Duration > 0 && _durationElapsed + dt >= current.Duration) {
        // With steps of 0.02, a stretch of 0.05 completes in its third step, and the next one
        // starts with 0.02 already elapsed.
        _durationElapsed = 0;
        if (current.OnCompleteEvent) current.OnCompleteEvent();
        _lines.pop_front();
    }
    _durationElapsed += dt;
}

void MlTimelineManager::OnFixedUpdate() {
    std::erase_if(_lines, [](const auto& line) { return line->Complete() || line->Stopped(); });
    // A callback may create a timeline, which could invalidate iterators into _lines, hence the
    // copy. The new one first plays in the next step.
    for (const auto& line : std::vector(_lines)) line->Update(Time::FixedDelta);
}

}  // namespace rt::VyRace
