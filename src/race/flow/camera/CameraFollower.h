#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "race/flow/camera/CameraSetting.h"

namespace rt {
class Camera;
class MeshRenderer;
class Texture;
}  // namespace rt

namespace rt::VyRace {

/// The race camera's rig. Its node follows the target; below it hang a yaw joint, an elevation joint and the point that
/// carries the camera, each the first child of the one before. Its second child is the rig of the rear-view mirror.
class CameraFollower : public Component {
public:
    /// None outside the race mode.
    static inline Handle<CameraFollower> Instance;

    void Describe(Fields& fields) override;

    // Each change of view also resets `PositionOffset` and `AppendDistance`.
    void ChangeToHomeView() { ChangeView(CameraViewType::HomeView); }
    void ChangeToRunningView() { ChangeView(CameraViewType::RunningView); }
    void ChangeToCompleteLevel() { ChangeView(CameraViewType::CompleteLevel); }
    void ChangeToCompleteLevel2nd() { ChangeView(CameraViewType::CompleteLevel2nd); }
    void ChangeToGameStartView(Vec3 lookAtWorldPos);
    CameraViewType CurCameraViewType() const { return _viewType; }

    /// Puts the rig at a world position at once.
    void SetPosition(Vec3 position);

    void OpenRearviewCamera();
    /// The rear-view camera runs on until the HUD reports that the mirror has gone.
    void CloseRearviewCamera();
    std::shared_ptr<Texture> GetRearviewCameraRender() const;

    /// Loads the sky of the current level's map.
    void ChangeSkyBoxPlaneMat();

    /// Without one the rig stands still.
    Handle<Node> Target;
    Vec3 PositionOffset{0};    ///< world space, added to the target's position
    float AppendDistance = 0;  ///< world units further back
    Handle<Camera> MainCamera;
    Handle<Camera> RearviewCamera;
    Handle<MeshRenderer> SkyBoxMeshRender;

private:
    /// The yaw going to and fro between two ends.
    struct Sway {
        Quat RepeatYStartQuaternion;
        Quat RepeatYEndQuaternion;
        bool TowardsEnd = true;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void ChangeView(CameraViewType type);
    void PlaceArm();
    void Follow();
    void TurnRoot();
    void SwayRoot();
    Vec3 CameraPosition() const;

    Handle<Node> _root;
    Handle<Node> _arm;
    Handle<Node> _cameraPoint;
    Handle<Node> _rearviewRoot;

    CameraViewType _viewType = CameraViewType::None;
    std::shared_ptr<CameraViewPortSettingSo> m_targetSetting;
    Vec3 gameStartCameraWorldPos{0};
    Vec3 _smoothVelocityOfPosition{0};  ///< world space, units per second
    Vec3 _smoothVelocityOfOffset{0};    ///< the arm's space, units per second
    std::optional<Sway> _sway;
};

}  // namespace rt::VyRace
