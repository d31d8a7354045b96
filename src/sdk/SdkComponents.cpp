/*
 * Enters the component types in the Registry, in four calls that take several types each.
 */
#include "sdk/SdkComponents.h"

#include "engine/scene/data/Registry.h"
#include "sdk/ABTestManager.h"
#include "sdk/CrashReporterInit.h"
#include "sdk/GameConfig.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AttributionManager.h"
#include "sdk/lab/ContactTests.h"
#include "sdk/lab/PushTests.h"
#include "sdk/lab/TestAdSdk.h"
#include "sdk/lab/WheelTests.h"
#include "sdk/online/OnLineConfig.h"
#include "sdk/panels/CheckNetWorkManager.h"
#include "sdk/panels/SDKDebugManager.h"
#include "sdk/panels/Toast.h"

namespace rt {

// Has to run before a scene or template that names one of these types is loaded. A new component
// needs its header included above and its name in one of the lists.
void RegisterSdkComponents() {
    Registry::Add<GameConfig, SDKManager, AttributionManager, ABTestManager, CrashReporterInit, OnLineConfig>();
    Registry::Add<SDKDebugManager, CheckNetWorkManager, Toast, TestAdSdk>();
    Registry::Add<MoveController, SetRigidbodyMove, TestRigidbodyRotate, ExplodeForce, TestCarDrive, RotateCtrl>();
    Registry::Add<CubeBlueCtrl, CubeRedCtrl, CubeYellowCtrl, WheelColliderAction, TestRigidbodyCollision, TestPhysicsRaycast>();
}

}  // namespace rt
