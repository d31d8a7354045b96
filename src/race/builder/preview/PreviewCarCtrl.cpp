/*
 * Gives each previewed car a numbered place, shows a rig entity there and hides it on unload. The
 * list index is the place, so an emptied entry stays as null and the other cars keep their
 * numbers.
 */
#include "race/builder/preview/PreviewCarCtrl.h"

#include "engine/ui/graphics/RawImage.h"
#include "framework/entity/EntityComponent.h"
#include "race/builder/preview/PreviewEntities.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

namespace {

constexpr Vec3 FirstSlotPosition{1000};
constexpr Vec3 SlotSpacing{0, 100, 0};

}  // namespace

PreviewCameraGraphicCtrl::PreviewCameraGraphicCtrl(RawImage* target, std::vector<BlockDataForCar> blocks, int slot, Vec3 cameraLocalPos,
                                                   Vec3 cameraLocalRotation, bool isUser) {
    const auto data = std::make_shared<PreviewCameraUseEntityData>();
    data->carBlockList = std::move(blocks);
    data->showRawImage = target;
    data->cameraLocalPos = cameraLocalPos;
    data->cameraLocalRotation = cameraLocalRotation;
    data->isUser = isUser;
    data->Position = FirstSlotPosition + SlotSpacing * static_cast<float>(slot);
    EntityId = data->Id();
    GameLuncherEntry::Entity->ShowEntity<PreviewCameraUseEntityLogic>(EntityId, RaceAssetUtility::GetEntityAsset("PreviewCar"),
                                                                      PreviewGroup, PreviewPriority, data);
}

void PreviewCameraGraphicCtrl::Unload() const {
    // The entity component may already be gone when this is called.
    if (GameLuncherEntry::Entity) GameLuncherEntry::Entity->HideEntity(EntityId);
}

std::shared_ptr<PreviewCameraGraphicCtrl> PreviewCarCtrl::LoadCar(RawImage* target, std::vector<BlockDataForCar> blocks,
                                                                  Vec3 cameraLocalPos, Vec3 cameraLocalRotation, bool isUser) {
    if (std::ranges::find(activatedPreviewList, nullptr) == activatedPreviewList.end()) activatedPreviewList.emplace_back();
    // The line above made sure of a free entry, so this search cannot fail. It takes the highest
    // one: with places 1 and 2 free out of three, `rend() - lastFree` is 3 and the slot is 2,
    // which puts the rig at (1000, 1200, 1000).
    const auto lastFree = std::find(activatedPreviewList.rbegin(), activatedPreviewList.rend(), nullptr);
    const int slot = static_cast<int>(activatedPreviewList.rend() - lastFree) - 1;
    return *lastFree =
               std::make_shared<PreviewCameraGraphicCtrl>(target, std::move(blocks), slot, cameraLocalPos, cameraLocalRotation, isUser);
}

void PreviewCarCtrl::Unload(const std::shared_ptr<PreviewCameraGraphicCtrl>& ctrl) {
    const auto entry = std::ranges::find(activatedPreviewList, ctrl);
    // A null argument has to be ruled out, as it would match a free entry.
    if (ctrl && entry != activatedPreviewList.end()) std::exchange(*entry, nullptr)->Unload();
}

}  // namespace rt::VyRace
