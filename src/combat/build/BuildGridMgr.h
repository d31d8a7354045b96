#pragma once

#include "combat/build/BuildGridContainerCtrl.h"

namespace rt {
class Camera;
}

namespace rt::Combat {

/// The board with its camera, in the launcher scene. It turns presses on placed parts into drags and taps.
class BuildGridMgr : public Component {
public:
    /// None while the launcher scene is not loaded.
    static inline Handle<BuildGridMgr> Instance;

    Handle<Camera> BuildCamera;
    Handle<BuildGridContainerCtrl> GridContainerCtrl;

    void Describe(Fields& fields) override;

    /// Also zooms out to make room for the ring.
    void SetOutermostGridActivatedState(bool isShow);
    void SetBuildContainerHideOrShow(bool show);
    void Clean() { GridContainerCtrl->Clean(); }

    /// The point of the board's plane under a screen point.
    Vec3 GetWorldPos(Vec2 screenPos) const;
    /// Where the centre of a cell is on the screen.
    Vec2 GetCellScreenPos(IVec2 index) const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// On a narrow screen the board shrinks with the forms, and so stays clear of their buttons.
    void FitCamera();
    void BeginPress(Vec2 point);
    void FollowPress(Vec2 point);
    void EndPress(bool mayTap);

    float mCameraOrthographicSize_Min = 7.5f;  ///< with the outer ring hidden
    float mCameraOrthographicSize_Max = 8.5f;  ///< with it shown
    float _viewSize = 0;                       ///< one of the two
    Handle<CombatBuildDragEntityLogic> mClickPartEntityLogic;
    Vec2 mMouseDownPoint{0};
    bool mIsInDrag = false;
};

}  // namespace rt::Combat
