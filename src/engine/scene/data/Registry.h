#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/text/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/data/Asset.h"

namespace rt {

/// The classes of components and assets that data may name.
class Registry {
public:
    /// Under their class names, without namespaces.
    template <class... Ts>
    static void Add() {
        (AddAs<Ts>(TypeName(typeid(Ts))), ...);
    }

    /// For a class whose own name is taken.
    template <class T>
    static void AddAs(std::string name) {
        if constexpr (std::derived_from<T, Component>) {
            Insert(std::move(name), {typeid(T), Component::Make<T>, nullptr});
        } else {
            Insert(std::move(name), {typeid(T), nullptr, []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); }});
        }
    }

    /// Null for an unknown name.
    static std::unique_ptr<Component> MakeComponent(std::string_view name);
    static std::shared_ptr<Asset> MakeAsset(std::string_view name);

    struct Entry {
        std::type_index Type;
        Component::Factory NewComponent;
        std::shared_ptr<Asset> (*NewAsset)();
    };

private:
    static void Insert(std::string name, Entry entry);
};

}  // namespace rt
