#pragma once

#include <stdexcept>
#include <vector>

#include "engine/scene/Node.h"

namespace rt {

/// A service of the start scene. There is one of each class, and it lives for the whole run.
class FrameworkComponent : public Component {
public:
    FrameworkComponent();
    ~FrameworkComponent() override;

    /// Null when the start scene has no such component.
    template <class T>
    static T* Find() {
        for (FrameworkComponent* component : All()) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    /// For the framework's own components, which come together in one template: a missing one is a programming fault.
    template <class T>
    static T& Require() {
        if (T* component = Find<T>()) return *component;
        ThrowMissing(typeid(T));
    }

private:
    static std::vector<FrameworkComponent*>& All();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
};

}  // namespace rt
