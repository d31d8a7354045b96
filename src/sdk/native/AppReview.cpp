/*
 * Opens the store's rating dialog; the Android flow is a routine that waits, frame by frame, first
 * for the request and then for the launch.
 */
#include "sdk/native/AppReview.h"

#include "engine/core/Log.h"
#include "host/Host.h"
#include "host/services/StoreReview.h"
#include "sdk/SDKManager.h"
#include "sdk/native/NativeController.h"

namespace rt {
namespace {

Routine ReviewFlow() {
    const auto request = Host::Current().Reviews().RequestFlow();
    while (!request->IsDone) co_await NextFrame();
    // A failed request is logged and ends the routine, so the launch is not tried.
    if (!request->Error.empty()) {
        Log::Info("requestFlowOperation:{}", request->Error);
        co_return;
    }
    const auto launch = Host::Current().Reviews().LaunchFlow();
    while (!launch->IsDone) co_await NextFrame();
    if (launch->Error.empty()) Log::Info("open review over !");
}

}  // namespace

void AppReview::OpenReview() { NativeController::OpenReview(); }
// AppReview has no instance to run a routine, so SDKManager hosts it.
void AppReview::OpenAndroidReview() { SDKManager::Instance().StartRoutine(ReviewFlow()); }

}  // namespace rt
