#pragma once

#include "engine/core/text/TypeName.h"
#include "engine/scene/World.h"

namespace rt {

/// Base of a manager that is a component. One that a scene brings takes over when it is created, and goes with that
/// scene; one that `Instance` had to create lasts for the whole run.
template <class T>
class SceneSingleton : public Component {
public:
    static T& Instance() {
        if (!_instance) _instance = World::Current().Find<T>();
        if (!_instance) _instance = &Node::Create(TypeName(typeid(T))).template Add<T>();
        return *_instance;
    }

    /// Never creates one, which makes it the one to use while things are being torn down.
    static T* TryInstance() { return _instance.Get(); }

protected:
    /// Overrides call this first.
    void OnCreate() override { _instance = static_cast<T*>(this); }

private:
    static inline Handle<T> _instance;
};

}  // namespace rt
