#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace rt {

/// Base of whatever a `Handle` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

protected:
    /// Makes every handle read as none from now on.
    void Expire() { *_alive = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A reference that does not own its target and reads as none once the target is gone.
/// It converts to and from a plain pointer, so keep a handle and pass a pointer or a reference.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _alive(target ? static_cast<const Tracked*>(target)->_alive : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
        : _target(other.Get()), _alive(other._alive) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// Tells a target that has gone from one that was never set.
    bool WasDestroyed() const { return _alive && !*_alive; }

private:
    template <class>
    friend class Handle;

    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Tracked& owner, Callback callback) {
    return [guard = Handle<const Tracked>(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (guard) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace rt
