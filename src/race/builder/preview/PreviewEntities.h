#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/components/MeshRenderer.h"
#include "race/builder/placing/BlockMeshColor.h"
#include "race/builder/skins/GeneralBlockSkinChanger.h"
#include "race/flow/entities/RaceEntityData.h"

namespace rt::VyRace {

inline constexpr const char* PreviewGroup = "Preview";
inline constexpr int PreviewPriority = 100;

/// The rig of a preview: it puts a car's blocks together at its child "CarEntity", for the camera on its child "PreviewCamera".
class PreviewCameraUseEntityLogic : public RaceDefaultEntityLogic {
private:
    void OnShow() override;
    void OnHide(bool isShutdown) override;
    void ShowBlock(const BlockDataForCar& block, Vec3 position, bool isUser);
    /// Takes the block in, and has the camera show all that is there so far.
    void Adopt(EntityLogic& block);

    Handle<Node> _trsCarEntityNode;
    std::vector<int> _loadedBlockEntityIdMap;  ///< all that it has asked for
    Subscription _entityShown;
};

/// One block of a previewed car.
class PreviewUseEntityLogic : public RaceDefaultEntityLogic {
private:
    void OnShow() override;
    void OnHide(bool isShutdown) override;
    void ChangeSkin(const PreviewUseEntityData& data);
    /// The opponent is shown in the colour it races in; the block's own materials come back when it is hidden.
    void PaintAsOpponent();

    Handle<BlockMeshColor> _meshColor;
    Handle<GeneralBlockSkinChanger> _skinChanger;
    Subscription _skinChanged;
    std::vector<std::pair<Handle<MeshRenderer>, std::shared_ptr<Material>>> _ownMaterials;
};

}  // namespace rt::VyRace
