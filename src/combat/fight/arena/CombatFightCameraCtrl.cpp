/*
 * Moves the rig onto its target in late update, and slides the camera between two local positions
 * by the squared distance from target to opponent. The target, the near threshold and the sky are
 * set from outside. Without a target nothing moves, and outside a fight the camera keeps its last
 * offset.
 */
#include "combat/fight/arena/CombatFightCameraCtrl.h"

#include <algorithm>

#include "combat/data/CombatAssetUtility.h"
#include "combat/fight/CombatFightCarEntityLogic.h"
#include "combat/fight/CombatFightMgr.h"
#include "combat/flow/CombatLevelMgr.h"
#include "engine/render/components/Camera.h"
#include "engine/render/surface/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "framework/resource/ResourceComponent.h"

namespace rt::Combat {
namespace {

// With the default start of 64, the zoom runs from 64 to 289, which is from 8 to 17 units between
// the cars.
constexpr float ZoomRange = 225;  // of squared distance, from the nearest camera position to the farthest

}  // namespace

void CombatFightCameraCtrl::Describe(Fields& fields) {
    fields.Required("FightCamera", mFightCamera);
    fields("CameraMinLocalPos", mCameraMinLocalPos);
    fields("CameraMaxLocalPos", mCameraMaxLocalPos);
}

void CombatFightCameraCtrl::OnCreate() {
    Instance = this;
    mFightCamera->GetNode().SetLocalPosition(mCameraMinLocalPos);
}

void CombatFightCameraCtrl::SetWorldPos(Vec3 position) { GetNode().SetPosition(position); }

void CombatFightCameraCtrl::UpdateSkybox() {
    const auto level = CombatLevelMgr::Instance().CurLevelDataTable();
    if (!level) return;
    GameLuncherEntry::Resource->LoadAsset<Material>(CombatAssetUtility::GetSkyboxAsset(level->SkyboxName),
                                                    ResourceComponent::DefaultPriority,
                                                    [camera = mFightCamera](std::shared_ptr<Material> sky) {
                                                        // The load may end after the camera is gone, so the
                                                        // callback tests a handle of its own and does not go
                                                        // through `this`.
                                                        if (camera) camera->GetNode().GetOrAdd<Skybox>().SharedMaterial = std::move(sky);
                                                    });
}

void CombatFightCameraCtrl::OnLateUpdate() {
    if (!mLookAtTransform) return;
    SetWorldPos(mLookAtTransform->Position());

    const CombatFightMgr* fight = CombatFightMgr::TryInstance();
    const CombatFightCarEntityLogic* opponent = fight && fight->IsInCombatFighting() ? fight->AICarEntityLogic() : nullptr;
    const Node* opponentBody = opponent ? opponent->GetMainBodyTransform() : nullptr;
    if (!opponentBody) return;
    const Vec3 gap = opponentBody->Position() - mLookAtTransform->Position();
    // At 10 units apart this is (100 - 64) / 225 = 0.16; the clamp holds closer and farther cars
    // at the two ends.
    const float zoom = std::clamp((glm::dot(gap, gap) - mMinCarDistance) / ZoomRange, 0.0f, 1.0f);
    mFightCamera->GetNode().SetLocalPosition(Slerp(mCameraMinLocalPos, mCameraMaxLocalPos, zoom));
}

}  // namespace rt::Combat
