#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/base/FrameworkComponent.h"

namespace rt {

/// Carries game events. An event is any copyable struct, and its type is its identity.
class EventComponent : public FrameworkComponent {
public:
    /// The handler runs for every `TEvent` for as long as the result is kept. Handlers run in the order they subscribed;
    /// one that subscribes during a dispatch misses that event.
    template <class TEvent>
    [[nodiscard]] Subscription Subscribe(std::function<void(const TEvent&)> handler) {
        return SignalOf<TEvent>().Subscribe(std::move(handler));
    }

    /// Queues the event for this component's next update, first in, first out.
    template <class TEvent>
    void Fire(TEvent event) {
        _queue.emplace_back([this, event = std::move(event)] { FireNow(event); });
    }

    /// Queues news that may go stale: the event is dropped unless `stillTrue()` when its turn comes.
    template <class TEvent, class TCondition>
    void FireIf(TCondition stillTrue, TEvent event) {
        _queue.emplace_back([this, stillTrue = std::move(stillTrue), event = std::move(event)] {
            if (stillTrue()) FireNow(event);
        });
    }

    /// Runs the handlers before returning.
    template <class TEvent>
    void FireNow(const TEvent& event) {
        SignalOf<TEvent>().Emit(event);
    }

private:
    template <class TEvent>
    Signal<const TEvent&>& SignalOf() {
        std::shared_ptr<void>& signal = _signals[typeid(TEvent)];
        if (!signal) signal = std::make_shared<Signal<const TEvent&>>();
        return *static_cast<Signal<const TEvent&>*>(signal.get());
    }

    void OnUpdate() override;

    std::unordered_map<std::type_index, std::shared_ptr<void>> _signals;
    std::vector<std::function<void()>> _queue;
};

}  // namespace rt
