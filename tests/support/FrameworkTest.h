#pragma once

#include "framework/Framework.h"
#include "framework/base/FrameworkComponent.h"
#include "support/EngineTest.h"

namespace rt {

/// A world with the framework's components as the start scene has them, and no procedure running.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        RegisterFramework();
        Spawn(R"({"Template": "Assets/GameUniversalAssets/Framework.template"})");
    }

    template <class T>
    static T& The() {
        return FrameworkComponent::Require<T>();
    }
};

}  // namespace rt
