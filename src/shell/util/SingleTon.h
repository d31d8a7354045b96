#pragma once

#include <memory>

namespace rt {

/// Base of a plain object that is created on first use.
template <class T>
class SingleTon {
public:
    static T& Instance() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }
    static T* TryInstance() { return _instance.get(); }
    /// With null, the next use creates a fresh one.
    static void SetInstance(std::unique_ptr<T> instance) { _instance = std::move(instance); }

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace rt
