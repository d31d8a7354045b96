/*
 * Moves and turns the race camera's rig on each late update, from the view last chosen and the
 * current target. A change of view swaps the settings but moves nothing itself; the next update
 * either places the rig outright, in the home and game-start views, or eases it on from where it
 * stands. Yaw, elevation and roll sit on separate joints, so each blends at its own rate. The
 * mirror's rig is switched on and off together with events that announce it.
 */
#include "race/flow/camera/CameraFollower.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/pointer/SceneRaycaster.h"
#include "framework/resource/ResourceComponent.h"
#include "race/flow/RaceEvents.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/data/tables/DataTableExtensionRace.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {
namespace {

// Blending takes a share of the remaining angle and so may never quite arrive; within this many
// degrees a yaw counts as there.
constexpr float SettledDegrees = 2;
constexpr int SkyCount = 8;

Quat Yaw(float degrees) { return FromEuler({0, degrees, 0}); }

Node* FirstChild(const Handle<Node>& node) { return node ? node->Child(0) : nullptr; }

}  // namespace

void CameraFollower::Describe(Fields& fields) { fields("SkyBoxMeshRender", SkyBoxMeshRender); }

void CameraFollower::OnCreate() {
    Instance = this;
    _root = GetNode().Child(0);
    _arm = FirstChild(_root);
    _cameraPoint = FirstChild(_arm);
    MainCamera = _cameraPoint ? _cameraPoint->FindInChildren<Camera>() : nullptr;
    if (MainCamera) MainCamera->GetNode().GetOrAdd<SceneRaycaster>();

    _rearviewRoot = GetNode().Child(1);
    // A rig that lacks only the mirror still follows its target, since `OnLateUpdate` asks just
    // for the camera point; opening or closing the mirror then does nothing.
    if (!_cameraPoint || !_rearviewRoot) return Log::Error("The race camera's rig lacks a joint or its rear-view rig.");
    _rearviewRoot->SetActive(false);
    if (Node* node = _rearviewRoot->Find("cameraPoint/RearviewCamera")) RearviewCamera = node->Get<Camera>();
}

// Set `PositionOffset` and `AppendDistance` after the change, not before, or they are lost. The
// joints and smoothing velocities are kept, so a following view glides on from the present pose.
// Without settings for the view the rig stands still.
void CameraFollower::ChangeView(CameraViewType type) {
    const auto& setting = CameraSetting::Instance().Setting;
    _viewType = type;
    m_targetSetting = setting ? setting->GetView(type) : nullptr;
    _sway.reset();
    PositionOffset = Vec3(0);
    AppendDistance = 0;
}

void CameraFollower::ChangeToGameStartView(Vec3 lookAtWorldPos) {
    ChangeView(CameraViewType::GameStartView);
    gameStartCameraWorldPos = lookAtWorldPos;
}

void CameraFollower::SetPosition(Vec3 position) { GetNode().SetPosition(position); }

void CameraFollower::OnLateUpdate() {
    if (!m_targetSetting || !Target || !_cameraPoint) return;
    if (_viewType == CameraViewType::HomeView) {
        SetPosition(Target->Position());
        _root->SetLocalRotation(Yaw(m_targetSetting->rotate));
        PlaceArm();
    } else if (_viewType == CameraViewType::GameStartView) {
        // The yaw joint is left alone, so this view keeps the yaw of the one before. It looks at
        // the stored position, yet the check above still requires a `Target`.
        SetPosition(gameStartCameraWorldPos + PositionOffset);
        PlaceArm();
    } else {
        Follow();
    }
}

// The camera looks along +z, so a distance behind becomes a negative z: an `offset.z` of 6 with an
// `AppendDistance` of 2 puts it at -8.
Vec3 CameraFollower::CameraPosition() const {
    return {m_targetSetting->offset.x, m_targetSetting->offset.y, -m_targetSetting->offset.z - AppendDistance};
}

void CameraFollower::PlaceArm() {
    _arm->SetLocalRotation(FromEuler({m_targetSetting->evel, 0, 0}));
    _cameraPoint->SetLocalRotation(FromEuler({0, 0, m_targetSetting->rotateZ}));
    _cameraPoint->SetLocalPosition(CameraPosition());
}

void CameraFollower::Follow() {
    const float dt = Time::Delta();
    const Vec3 goal = Target->Position() + PositionOffset;
    Vec3 position = GetNode().Position();
    // Each world axis has its own catch-up time, so the rig can, for instance, trail sideways more
    // than forwards. The velocities must persist between frames for the smoothing to work.
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        position[axis] = SmoothDamp(position[axis], goal[axis], _smoothVelocityOfPosition[axis], m_targetSetting->followT[axis], dt);
    }
    SetPosition(position);

    // Once a sway has begun it replaces the normal turning until the next change of view; the
    // target's own rotation is no longer followed.
    _sway ? SwayRoot() : TurnRoot();
    _arm->SetLocalRotation(Nlerp(_arm->LocalRotation(), FromEuler({m_targetSetting->evel, 0, 0}), m_targetSetting->evelT));
    _cameraPoint->SetLocalRotation(
        Nlerp(_cameraPoint->LocalRotation(), FromEuler({0, 0, m_targetSetting->rotateZ}), m_targetSetting->evelZT));
    _cameraPoint->SetLocalPosition(
        SmoothDamp(_cameraPoint->LocalPosition(), CameraPosition(), _smoothVelocityOfOffset, m_targetSetting->offsetT, dt));
}

// Turns the yaw joint towards the view's yaw, plus the target's rotation unless that is ignored: a
// target at 30 degrees and a `rotate` of 180 aim at 210. The world rotation is read and the local
// one written, which agree as long as the rig's own node is unrotated; this class only moves that
// node.
void CameraFollower::TurnRoot() {
    const Vec3 base = m_targetSetting->ignoreTargetOnEulerY ? Vec3(0) : ToEuler(Target->Rotation());
    const Quat goal = FromEuler(base + Vec3(0, m_targetSetting->rotate, 0));
    _root->SetLocalRotation(Nlerp(_root->Rotation(), goal, std::clamp(m_targetSetting->rotateT, 0.0f, 1.0f)));
    if (m_targetSetting->useRepeatRotateY && Angle(_root->Rotation(), goal) < SettledDegrees) {
        // The sway starts from the yaw actually reached, not from the goal, so there is no jump at
        // the changeover.
        _sway = Sway{_root->Rotation(), Yaw(m_targetSetting->repeateRotateYRangeMaxValue)};
    }
}

// Heads for one end until it is within `SettledDegrees`, then for the other. Between 180 and 200
// degrees it turns back just past 198, and again just below 182.
void CameraFollower::SwayRoot() {
    const Quat goal = _sway->TowardsEnd ? _sway->RepeatYEndQuaternion : _sway->RepeatYStartQuaternion;
    _root->SetLocalRotation(Nlerp(_root->Rotation(), goal, Time::FixedDelta * m_targetSetting->RepeatRotateTimeScale));
    // Lets a change to the setting move the far end during a sway; the near end stays fixed.
    if (m_targetSetting->useUpdateRepeatRotateValue) _sway->RepeatYEndQuaternion = Yaw(m_targetSetting->repeateRotateYRangeMaxValue);
    if (Angle(_root->Rotation(), _sway->RepeatYStartQuaternion) < SettledDegrees) {
        _sway->TowardsEnd = true;
    } else if (Angle(_root->Rotation(), _sway->RepeatYEndQuaternion) < SettledDegrees) {
        _sway->TowardsEnd = false;
    }
}

void CameraFollower::OpenRearviewCamera() {
    if (!_rearviewRoot || _rearviewRoot->IsActive()) return;
    _rearviewRoot->SetActive(true);
    GameLuncherEntry::Event->FireNow(UserCarRearviewMirrorEventArgs{true, {}});
}

void CameraFollower::CloseRearviewCamera() {
    if (!_rearviewRoot || !_rearviewRoot->IsActive()) return;
    // The rig stays on so that the mirror has a picture while it animates away. The callback holds
    // a handle to the rig rather than this component, and checks it, as the rig may be gone by
    // then.
    GameLuncherEntry::Event->FireNow(UserCarRearviewMirrorEventArgs{false, [rig = _rearviewRoot] {
                                                                        if (rig) rig->SetActive(false);
                                                                    }});
}

std::shared_ptr<Texture> CameraFollower::GetRearviewCameraRender() const {
    return RearviewCamera ? RearviewCamera->TargetTexture : nullptr;
}

void CameraFollower::ChangeSkyBoxPlaneMat() {
    const auto level =
        DataTableExtensionRace::GetLevelInfo(*GameLuncherEntry::DataTable, GameLuncherEntry::UserRacing->GetCurLogicLevelId());
    if (!level) return;
    // Map numbers outside the range use the nearest sky: 0 gives `SkyboxLevel1` and 12 gives
    // `SkyboxLevel8`.
    const std::string name = fmt::format("SkyboxLevel{0}", std::clamp(level->CurrentMap, 1, SkyCount));
    const std::string path = RaceAssetUtility::GetMaterial(name);
    // The callback captures the renderer's handle, not `this`, so a load that ends after the
    // camera has gone does no harm.
    GameLuncherEntry::Resource->LoadAsset<Material>(path, ResourceComponent::DefaultPriority,
                                                    [sky = SkyBoxMeshRender, name, path](auto material) {
                                                        Log::Info("记载天空盒的材质球 {} = {}", path, name);
                                                        if (sky) sky->SetSharedMaterial(std::move(material));
                                                    });
}

}  // namespace rt::VyRace
