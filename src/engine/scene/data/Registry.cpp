/*
 * Maps names to factories for components and assets, so that data can create objects by class
 * name.
 */
#include "engine/scene/data/Registry.h"

#include <map>

#include "engine/core/Log.h"

namespace rt {
namespace {

std::map<std::string, Registry::Entry, std::less<>> entries;

}  // namespace

void Registry::Insert(std::string name, Entry entry) {
    // `emplace` keeps the first entry, so a second class under the same name is logged and not
    // used.
    const auto [known, isNew] = entries.emplace(std::move(name), entry);
    if (known->second.Type != entry.Type) Log::Error("Two classes are registered as '{}'.", known->first);
}

std::unique_ptr<Component> Registry::MakeComponent(std::string_view name) {
    const auto found = entries.find(name);
    // Also null when the name belongs to an asset, whose entry has no component factory.
    return found != entries.end() && found->second.NewComponent ? found->second.NewComponent() : nullptr;
}

std::shared_ptr<Asset> Registry::MakeAsset(std::string_view name) {
    const auto found = entries.find(name);
    return found != entries.end() && found->second.NewAsset ? found->second.NewAsset() : nullptr;
}

}  // namespace rt
