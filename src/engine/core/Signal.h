#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace rt {

/// Keeps one handler connected, until it is destroyed, reset or assigned over.
class [[nodiscard]] Subscription {
public:
    /// What a subscription shares with its signal.
    struct Link {
        bool Connected = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : _link(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        _link = std::move(other._link);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto link = std::exchange(_link, {}).lock()) link->Connected = false;
    }
    explicit operator bool() const {
        const auto link = _link.lock();
        return link && link->Connected;
    }

private:
    std::weak_ptr<Link> _link;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { _all.push_back(std::move(subscription)); }
    void Clear() { _all.clear(); }
    bool IsEmpty() const { return _all.empty(); }

private:
    std::vector<Subscription> _all;
};

/// Calls its handlers in the order they connected. One added during a call misses it; one removed does not run.
/// A handler may destroy the signal itself.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;
    ~Signal() { Clear(); }

    /// Connected for as long as the subscription is kept.
    Subscription Subscribe(Handler handler) { return Subscription(Add(std::move(handler), nullptr)); }
    /// Connected for as long as `owner` lives.
    void Connect(const Tracked& owner, Handler handler) { Add(std::move(handler), &owner); }

    void Disconnect(const Tracked& owner) {
        for (const auto& slot : _slots) slot->Connected &= slot->Owner.Get() != &owner;
    }
    void Clear() {
        for (const auto& slot : std::exchange(_slots, {})) slot->Connected = false;
    }
    bool IsEmpty() const {
        for (const auto& slot : _slots) {
            if (slot->IsLive()) return false;
        }
        return true;
    }

    void operator()(Args... args) const {
        for (const auto slots = _slots; const auto& slot : slots) {
            if (slot->IsLive()) slot->Call(args...);
        }
    }

private:
    struct Slot : Subscription::Link {
        Handler Call;
        Handle<const Tracked> Owner;

        bool IsLive() const { return Connected && !Owner.WasDestroyed(); }
    };

    std::shared_ptr<Slot> Add(Handler handler, const Tracked* owner) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->IsLive(); });
        return _slots.emplace_back(std::make_shared<Slot>(Slot{{}, std::move(handler), owner}));
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace rt
