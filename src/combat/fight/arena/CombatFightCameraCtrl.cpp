#include "combat/fight/arena/CombatFightCameraCtrl.h"

#include <algorithm>

#include "combat/data/CombatAssetUtility.h"
#include "combat/fight/CombatFightCarEntityLogic.h"
#include "combat/fight/CombatFightMgr.h"
#include "combat/flow/CombatLevelMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/resource/ResourceComponent.h"

namespace rt::Combat {
namespace {

constexpr float ZoomRange = 225;  // of squared distance, from the nearest camera position to the farthest

}  // namespace

void CombatFightCameraCtrl::Describe(Fields& fields) {
    fields.Required("FightCamera", _fightCamera);
    fields("CameraMinLocalPos", _cameraMinLocalPos);
    fields("CameraMaxLocalPos", _cameraMaxLocalPos);
}

void CombatFightCameraCtrl::OnCreate() {
    Instance = this;
    _fightCamera->GetNode().SetLocalPosition(_cameraMinLocalPos);
}

void CombatFightCameraCtrl::SetWorldPos(Vec3 position) { GetNode().SetPosition(position); }

void CombatFightCameraCtrl::UpdateSkybox() {
    const auto level = CombatLevelMgr::Instance().CurLevelDataTable();
    if (!level) return;
    GameLuncherEntry::Resource->LoadAsset<Material>(CombatAssetUtility::GetSkyboxAsset(level->SkyboxName),
                                                    ResourceComponent::DefaultPriority,
                                                    [camera = _fightCamera](std::shared_ptr<Material> sky) {
                                                        if (camera) camera->GetNode().GetOrAdd<Skybox>().SharedMaterial = std::move(sky);
                                                    });
}

void CombatFightCameraCtrl::OnLateUpdate() {
    if (!_lookAtTransform) return;
    SetWorldPos(_lookAtTransform->Position());

    const CombatFightMgr* fight = CombatFightMgr::TryInstance();
    const CombatFightCarEntityLogic* opponent = fight && fight->IsInCombatFighting() ? fight->AICarEntityLogic() : nullptr;
    const Node* opponentBody = opponent ? opponent->GetMainBodyTransform() : nullptr;
    if (!opponentBody) return;
    const Vec3 gap = opponentBody->Position() - _lookAtTransform->Position();
    const float zoom = std::clamp((glm::dot(gap, gap) - _minCarDistance) / ZoomRange, 0.0f, 1.0f);
    _fightCamera->GetNode().SetLocalPosition(Slerp(_cameraMinLocalPos, _cameraMaxLocalPos, zoom));
}

}  // namespace rt::Combat
