#include "sdk/panels/CheckNetWorkManager.h"

#include "engine/scene/Node.h"
#include "host/Host.h"
#include "host/services/Phone.h"
#include "sdk/native/DeviceUtils.h"

namespace rt {

void CheckNetWorkManager::OnStart() {
    constexpr float FirstCheckSeconds = 0.3f;
    _objCanvas = GetNode().Child(0);
    if (_objCanvas) _objCanvas->SetActive(false);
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
    if (_objCanvas) _objCanvas->SetActive(IsVaildCheck && !NetWorkState());
}

bool CheckNetWorkManager::NetWorkState() { return Host::Current().Device().IsNetworkConnected(); }
bool CheckNetWorkManager::CheckIOSNetWork() { return DeviceUtils::GetIsNetworkConnected(); }

}  // namespace rt
