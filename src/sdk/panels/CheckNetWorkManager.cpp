/*
 * Polls the device's connection and shows or hides an overlay to match. OnCreate moves the node
 * under a root of its own; OnStart hides the overlay and begins a chain in which each check
 * schedules the next, first after 0.3 seconds and then every 4.
 */
#include "sdk/panels/CheckNetWorkManager.h"

#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "framework/localization/LocalizationComponent.h"
#include "host/Host.h"
#include "host/services/Phone.h"
#include "sdk/native/DeviceUtils.h"

namespace rt {

// A root made in code belongs to no scene.
void CheckNetWorkManager::OnCreate() { GetNode().SetParent(&Node::Create("NetworkWatch")); }

void CheckNetWorkManager::OnStart() {
    constexpr float FirstCheckSeconds = 0.3f;
    objCanvas = GetNode().Child(0);
    if (objCanvas) objCanvas->SetActive(false);
    IsVaildCheck = true;
    CheckAfter(FirstCheckSeconds);
}

void CheckNetWorkManager::CheckAfter(float seconds) {
    constexpr float SecondsBetweenChecks = 4;
    CallLater(seconds, [this] {
        CheckNetWork();
        CheckAfter(SecondsBetweenChecks);
    });
}

void CheckNetWorkManager::CheckNetWork() {
    // Without a child node there is nothing to show, but the chain of checks goes on.
    if (!objCanvas) return;
    // With checking switched off, the next check also hides an overlay that is already up.
    const bool isOffline = IsVaildCheck && !NetWorkState();
    objCanvas->SetActive(isOffline);
    if (isOffline) Translate();
}

// At every check, since the overlay can be up before the dictionary has loaded.
void CheckNetWorkManager::Translate() const {
    const auto* dictionary = FrameworkComponent::Find<LocalizationComponent>();
    if (!dictionary) return;
    // Each text's current content serves as its dictionary key.
    for (Text* text : objCanvas->FindAllInChildren<Text>()) text->SetText(dictionary->GetString(text->GetText()));
}

bool CheckNetWorkManager::NetWorkState() { return Host::Current().Device().IsNetworkConnected(); }
bool CheckNetWorkManager::CheckIOSNetWork() { return DeviceUtils::GetIsNetworkConnected(); }

}  // namespace rt
