#pragma once

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/text/TypeName.h"
#include "engine/scene/World.h"

namespace rt {

/// Base of a service that is a component, found in the scenes or else created for the whole run. A second one is reported.
template <class T>
class LockedSceneSingleton : public Component {
public:
    static T& Instance() {
        const std::scoped_lock lock(_lock);
        if (_instance) return *_instance;
        const std::vector<T*> found = World::Current().FindAll<T>();
        if (found.empty()) {
            // Known before its hooks run, which may ask for it.
            Node& node = Node::Create("(Singleton) " + FullTypeName(typeid(T)));
            node.SetActive(false);
            _instance = &node.Add<T>();
            node.SetActive(true);
        } else {
            _instance = found.front();
            if (found.size() > 1) {
                Log::Error("不能重复创建单例");
            } else {
                Log::Info("单例已经创建过了 {}", _instance->GetNode().Name());
            }
        }
        return *_instance;
    }

    /// Null until `Instance` has been asked for, and after the service has died.
    static T* TryInstance() {
        const std::scoped_lock lock(_lock);
        return _instance.Get();
    }

private:
    static inline Handle<T> _instance;
    static inline std::recursive_mutex _lock;
};

}  // namespace rt
