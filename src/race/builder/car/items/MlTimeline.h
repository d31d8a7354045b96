#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "shell/util/SceneSingleton.h"

namespace rt::VyRace {

using MlTimelineCallback = std::function<void()>;

/// One stretch of a timeline. One without a duration never completes.
struct TimelineItem {
    float Duration = 0;  ///< seconds
    MlTimelineCallback OnCompleteEvent;
    MlTimelineCallback OnUpdateEvent;  ///< in every fixed step of the stretch, the last included

    TimelineItem& OnUpdate(MlTimelineCallback callback) {
        OnUpdateEvent = std::move(callback);
        return *this;
    }
    TimelineItem& OnComplete(MlTimelineCallback callback) {
        OnCompleteEvent = std::move(callback);
        return *this;
    }
};

/// Stretches that play one after the other. It may outlive whoever made it, so its callbacks capture handles.
class MlTimeline {
public:
    MlTimeline& Append(TimelineItem item);
    MlTimeline& Append(float duration, MlTimelineCallback onComplete) { return Append({duration, std::move(onComplete)}); }
    MlTimeline& Stop();

    bool Complete() const { return _lines.empty(); }
    bool Stopped() const { return _stop; }
    /// The step that completes a stretch also counts towards the next.
    void Update(float dt);

private:
    std::deque<TimelineItem> _lines;
    float _durationElapsed = 0;
    bool _stop = false;
};

/// Plays timelines on the fixed step, until they complete or are stopped.
class MlTimelineManager : public SceneSingleton<MlTimelineManager> {
public:
    std::shared_ptr<MlTimeline> CreateTimeline() { return _lines.emplace_back(std::make_shared<MlTimeline>()); }

private:
    void OnFixedUpdate() override;

    std::vector<std::shared_ptr<MlTimeline>> _lines;
};

}  // namespace rt::VyRace
