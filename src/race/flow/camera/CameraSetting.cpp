/*
 * Lists the camera views' data for `Fields` and picks the settings that belong to a view type.
 * `CameraFollower` asks for a view when it changes to it and keeps the shared pointer: edits to
 * that view's values show at once, while a switch of `cPI` shows only at the next change of view.
 */
#include "race/flow/camera/CameraSetting.h"

#include "engine/scene/data/Assets.h"
#include "engine/scene/data/Fields.h"

namespace rt::VyRace {

// Only members named here reach `Fields`, so a new setting needs a line here as well as its
// declaration.
void CameraViewPortSettingSo::Describe(Fields& fields) {
    fields("portName", portName);
    fields("followT", followT);
    fields("rotate", rotate);
    fields("ignoreTargetOnEulerY", ignoreTargetOnEulerY);
    fields("rotateT", rotateT);
    fields("useRepeatRotateY", useRepeatRotateY);
    fields("repeateRotateYRangeMaxValue", repeateRotateYRangeMaxValue);
    fields("useUpdateRepeatRotateValue", useUpdateRepeatRotateValue);
    fields("RepeatRotateTimeScale", RepeatRotateTimeScale);
    fields("evel", evel);
    fields("evelT", evelT);
    fields("rotateZ", rotateZ);
    fields("evelZT", evelZT);
    fields("offset", offset);
    fields("offsetT", offsetT);
}

void CameraSettingSo::Describe(Fields& fields) {
    fields("cPI", cPI);
    fields("HomeView", HomeView);
    fields("HomeView_Cpi", HomeView_Cpi);
    fields("RunningView", RunningView);
    fields("RunningView_Cpi", RunningView_Cpi);
    fields("CompleteLevel", CompleteLevel);
    fields("CompleteLevel_Cpi", CompleteLevel_Cpi);
    fields("CompleteLevel2nd", CompleteLevel2nd);
    fields("CompleteLevel2nd_Cpi", CompleteLevel2nd_Cpi);
    fields("GameStartView", GameStartView);
    fields("GameStartView_Cpi", GameStartView_Cpi);
}

// There is no fallback between the variants: one that was left unset comes back as null, and the
// camera then stands still.
CameraSettingSo::View CameraSettingSo::GetView(CameraViewType type) const {
    switch (type) {
        case CameraViewType::HomeView: return cPI ? HomeView_Cpi : HomeView;
        case CameraViewType::RunningView: return cPI ? RunningView_Cpi : RunningView;
        case CameraViewType::CompleteLevel: return cPI ? CompleteLevel_Cpi : CompleteLevel;
        case CameraViewType::CompleteLevel2nd: return cPI ? CompleteLevel2nd_Cpi : CompleteLevel2nd;
        case CameraViewType::GameStartView: return cPI ? GameStartView : GameStartView_Cpi;
        case CameraViewType::None: break;
    }
    return nullptr;
}

// Returns the asset without storing it in `Setting`, which is the one the race camera reads.
std::shared_ptr<CameraSettingSo> CameraSetting::SettingAsset() {
    return Assets::Load<CameraSettingSo>("Assets/Resources/CameraSetting.asset");
}

void CameraSetting::Describe(Fields& fields) { fields("Setting", Setting); }

}  // namespace rt::VyRace
