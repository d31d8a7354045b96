#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace rt {

/// A callback that can be recognised again: it equals its copies, and any made from the same plain function.
class TimerAction {
public:
    TimerAction() = default;
    template <std::invocable F>
    requires(!std::same_as<F, TimerAction>) TimerAction(F function)
        : _function(std::make_shared<const std::function<void()>>(std::move(function))) {}
    /// A method of a component, which is not called once the component is gone.
    template <std::derived_from<Component> T>
    TimerAction(T& target, void (T::*method)())
        : TimerAction([handle = Handle<T>(&target), method] {
              if (handle) std::invoke(method, *handle);
          }) {
        _targetType = &typeid(target);
    }

    void operator()() const;
    bool operator==(const TimerAction& other) const;
    bool Targets(const std::type_info& type) const { return _targetType && *_targetType == type; }

private:
    std::shared_ptr<const std::function<void()>> _function;
    const std::type_info* _targetType = nullptr;
};

}  // namespace rt
