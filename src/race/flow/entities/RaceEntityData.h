#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "race/builder/config/BlockDataForCar.h"
#include "shell/entity/UniversalEntityData.h"

namespace rt {
class RawImage;
}

namespace rt::VyRace {

class BlockSo;
class BlockSkinSo;
class CarBuilderEntity;

/// Rows of the "RaceEntity" table.
struct RaceEntityType {
    static constexpr int CoinEffect = 9000;
    static constexpr int Crown = 9001;
    static constexpr int WaterSplash = 9002;
    static constexpr int BoxGold = 9003;
    static constexpr int Wreck = 9004;
    static constexpr int Player = 10000;
};

/// Base of the data of every race entity.
struct RaceDefaultEntityData : UniversalEntityData {
    explicit RaceDefaultEntityData(int typeId = 0) : UniversalEntityData(typeId) {}

    int OwnerEntityId = 0;  ///< the entity to attach to; 0 for none
    Handle<Node> Parent;    ///< the owner's node to attach under
    Vec3 LocalPosition{0};  ///< under that node
    int EventSenderId = 0;  ///< lets whoever asked for the entity recognise it when it is shown
};

enum class InstanceType { PlaceWhenShow, FloatWhenShow };

/// A block on the build board.
struct BlockBuildUseEntityData : RaceDefaultEntityData {
    std::shared_ptr<BlockSo> Config;
    InstanceType ShowType = InstanceType::PlaceWhenShow;
};

/// The model that a block wears.
struct BlockSkinEntityData : RaceDefaultEntityData {
    std::shared_ptr<BlockSkinSo> SkinConfig;
};

/// A coin that jumps out of the winner's box.
struct BoxGoldEntityData : RaceDefaultEntityData {
    using RaceDefaultEntityData::RaceDefaultEntityData;

    Vec3 TargetPosition{0};  ///< world space: the ground where it lands
};

/// One block of a racing car.
struct CarBlockEntityData : RaceDefaultEntityData {
    std::shared_ptr<BlockSo> Block;
    Handle<CarBuilderEntity> CarEntity;
    Vec3 BodyTransformLocalPosition{0};
};

/// A whole racing car.
struct CarBuilderEntityData : RaceDefaultEntityData {
    /// A car that stands at its body block's position; null, with an error logged, when there is no body among the blocks.
    /// `laneX` puts the body at that world x.
    static std::shared_ptr<CarBuilderEntityData> From(std::vector<BlockDataForCar> blocks, std::optional<float> laneX = {});

    std::vector<BlockDataForCar> Blocks;
    BlockDataForCar Body;  ///< the body block of that list
};

struct EffectData : RaceDefaultEntityData {
    using RaceDefaultEntityData::RaceDefaultEntityData;

    float KeepTime = 3;  ///< seconds; at 0 or below it stays until someone hides it
    Handle<Node> KeepFollow;
};

struct PlayerEntityData : RaceDefaultEntityData {
    using RaceDefaultEntityData::RaceDefaultEntityData;
};

/// The rig that draws a car into an image of a form.
struct PreviewCameraUseEntityData : RaceDefaultEntityData {
    std::vector<BlockDataForCar> carBlockList;
    Handle<RawImage> showRawImage;
    Vec3 cameraLocalPos{0};
    Vec3 cameraLocalRotation{0};  ///< Euler degrees
    bool isUser = false;
};

/// One block of such a car.
struct PreviewUseEntityData : RaceDefaultEntityData {
    std::shared_ptr<BlockSo> Config;
    bool isUser = false;
};

}  // namespace rt::VyRace
