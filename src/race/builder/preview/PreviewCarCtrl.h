#pragma once

#include <memory>
#include <vector>

#include "race/flow/entities/RaceEntityData.h"
#include "shell/util/SceneSingleton.h"

namespace rt::VyRace {

/// One car that is being drawn into an image, by a rig far from the course.
class PreviewCameraGraphicCtrl {
public:
    PreviewCameraGraphicCtrl(RawImage* target, std::vector<BlockDataForCar> blocks, int slot, Vec3 cameraLocalPos, Vec3 cameraLocalRotation,
                             bool isUser);

    /// Of the rig.
    int EntityId = 0;

    void Unload() const;
};

/// Hands out the places where preview rigs stand.
class PreviewCarCtrl : public SceneSingleton<PreviewCarCtrl> {
public:
    /// The image needs a render texture. The camera's pose is in the rig's space, its rotation in Euler degrees; with
    /// `isUser` the blocks wear the player's skins.
    std::shared_ptr<PreviewCameraGraphicCtrl> LoadCar(RawImage* target, std::vector<BlockDataForCar> blocks, Vec3 cameraLocalPos,
                                                      Vec3 cameraLocalRotation, bool isUser);
    /// Does nothing for none, or for one that is not loaded.
    void Unload(const std::shared_ptr<PreviewCameraGraphicCtrl>& ctrl);

private:
    std::vector<std::shared_ptr<PreviewCameraGraphicCtrl>> activatedPreviewList;  ///< by slot; null where one is free
};

}  // namespace rt::VyRace
