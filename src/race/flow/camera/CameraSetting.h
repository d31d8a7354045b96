#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/data/Asset.h"
#include "shell/util/SceneSingleton.h"

namespace rt::VyRace {

enum class CameraViewType { None, HomeView, RunningView, CompleteLevel, CompleteLevel2nd, GameStartView };

/// One view of the race camera. Angles are degrees; a "blend" is the share of the remaining way taken each frame.
struct CameraViewPortSettingSo : Asset {
    std::string portName;
    Vec3 followT{0};  ///< seconds in which the rig catches up with its target, for each world axis

    float rotate = 0;                  ///< yaw; at 0 the camera looks along +z
    bool ignoreTargetOnEulerY = true;  ///< else the target's rotation is added
    float rotateT = 0.05f;             ///< blend

    /// Once the yaw has settled, it sways between there and `repeateRotateYRangeMaxValue`.
    bool useRepeatRotateY = false;
    float repeateRotateYRangeMaxValue = 0;
    bool useUpdateRepeatRotateValue = false;  ///< read that end anew every frame
    float RepeatRotateTimeScale = 10;         ///< times the fixed step, the sway's blend

    float evel = 0;         ///< elevation; positive looks down
    float evelT = 0.05f;    ///< blend
    float rotateZ = 0;      ///< roll
    float evelZT = 0.05f;   ///< blend
    Vec3 offset{0};         ///< of the camera in the arm's space, but z is the distance behind
    float offsetT = 0.05f;  ///< seconds

    void Describe(Fields& fields) override;
};

/// Every view in two variants: the usual one and the "CPI" one, for recording adverts.
struct CameraSettingSo : Asset {
    using View = std::shared_ptr<CameraViewPortSettingSo>;

    bool cPI = false;
    View HomeView, HomeView_Cpi;
    View RunningView, RunningView_Cpi;
    View CompleteLevel, CompleteLevel_Cpi;
    View CompleteLevel2nd, CompleteLevel2nd_Cpi;
    View GameStartView, GameStartView_Cpi;

    void Describe(Fields& fields) override;

    /// The variant in use; for the game-start view, the two swap roles. Null for `None`.
    View GetView(CameraViewType type) const;
    void TogglCameraSetting() { cPI = !cPI; }
    std::string_view CPIInfoBox() const { return cPI ? "现在的视角是CPI视角" : "现在的视角是上线版本的视角"; }
};

/// Holds the race camera's views.
class CameraSetting : public SceneSingleton<CameraSetting> {
public:
    /// The views among the built-in resources.
    static std::shared_ptr<CameraSettingSo> SettingAsset();

    void Describe(Fields& fields) override;

    std::shared_ptr<CameraSettingSo> Setting;
};

}  // namespace rt::VyRace
