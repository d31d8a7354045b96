#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace rt {

/// Base of everything that a `Handle` can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

protected:
    /// From now on, every handle to this object reads as none.
    void Expire() { *_alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A pointer that reads as none once its target is gone. It can be stored and read where `T` is only declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _alive(target ? static_cast<const Object*>(target)->_alive : nullptr) {}
    template <class TOther>
    requires(!std::same_as<TOther, T> && std::convertible_to<TOther*, T*>) Handle(const Handle<TOther>& other) : Handle(other.Get()) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// It was set, and its target has died since.
    bool WasDestroyed() const { return _alive && !*_alive; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace rt
