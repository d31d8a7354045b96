/*
 * Loads dictionaries through the resource queue and looks texts up by key.
 */
#include "framework/localization/LocalizationComponent.h"

#include "framework/resource/ResourceComponent.h"

namespace rt {

void LocalizationComponent::ReadData(const std::string& assetName, Requester userData) {
    // An empty result counts as success in ResourceComponent::ReadData. Without a Parser,
    // ParseData is false and the load ends in the failure event.
    Require<ResourceComponent>().ReadData<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>(
        assetName, ResourceComponent::DefaultPriority, userData,
        [this](std::string_view text) -> std::string { return ParseData(text) ? "" : "the dictionary could not be parsed"; });
}

std::string LocalizationComponent::GetString(std::string_view key) const {
    const auto found = _strings.find(key);
    return found == _strings.end() ? std::string(key) : found->second;
}

}  // namespace rt
