#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace rt {

/// Keeps a handler subscribed until it is destroyed, reassigned or reset. It may outlive its signal.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Subscription ending(std::move(other));
        std::swap(_subscribed, ending._subscribed);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto subscribed = std::exchange(_subscribed, nullptr)) *subscribed = false;
    }
    explicit operator bool() const { return _subscribed && *_subscribed; }

private:
    template <class... TArgs>
    friend class Signal;

    std::shared_ptr<bool> _subscribed;
};

/// An event. Handlers run in the order they subscribed; one added during an emission misses it, one removed does not run.
/// A handler may destroy the signal.
template <class... TArgs>
class Signal {
public:
    using Handler = std::function<void(TArgs...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        Subscription subscription;
        subscription._subscribed = Add(std::move(handler)).Subscribed;
        return subscription;
    }

    /// Subscribes for as long as the owner lives.
    void Listen(const Object& owner, Handler handler) { Add(std::move(handler)).Owner = &owner; }

    void Emit(TArgs... args) const {
        for (const auto& slot : std::vector(_slots)) {
            if (slot->IsLive()) slot->Run(args...);
        }
    }

    void Clear() {
        for (const auto& slot : std::exchange(_slots, {})) *slot->Subscribed = false;
    }
    bool Empty() const {
        return std::ranges::none_of(_slots, [](const auto& slot) { return slot->IsLive(); });
    }

private:
    struct Slot {
        Handler Run;
        std::shared_ptr<bool> Subscribed = std::make_shared<bool>(true);
        Handle<const Object> Owner;

        bool IsLive() const { return *Subscribed && !Owner.WasDestroyed(); }
    };

    Slot& Add(Handler handler) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->IsLive(); });
        Slot& slot = *_slots.emplace_back(std::make_shared<Slot>());
        slot.Run = std::move(handler);
        return slot;
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace rt
