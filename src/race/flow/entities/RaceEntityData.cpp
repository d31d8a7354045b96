/*
 * Builds the data of a whole car from its blocks, with the first body block as the car's position.
 */
#include "race/flow/entities/RaceEntityData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "race/builder/config/BlockSo.h"

namespace rt::VyRace {

std::shared_ptr<CarBuilderEntityData> CarBuilderEntityData::From(std::vector<BlockDataForCar> blocks, std::optional<float> laneX) {
    const auto body =
        std::ranges::find_if(blocks, [](const BlockDataForCar& block) { return block.Config && block.Config->Type == BlockType::Body; });
    if (body == blocks.end()) {
        Log::Error("Can not show a car that has no body.");
        return nullptr;
    }
    // Changes the block inside the list, so Body, Position and Blocks all get the lane's x. The
    // other blocks keep theirs.
    body->Position.x = laneX.value_or(body->Position.x);
    auto data = std::make_shared<CarBuilderEntityData>();
    // Copied before the list is moved away, because body points into it.
    data->Body = *body;
    data->Position = body->Position;
    data->Blocks = std::move(blocks);
    return data;
}

}  // namespace rt::VyRace
