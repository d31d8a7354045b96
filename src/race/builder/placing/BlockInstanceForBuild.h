#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "race/builder/grid/Block.h"

namespace rt::VyRace {

class BlockBuildUseEntity;

/// An errand that needs a block's entity, which arrives a frame or two after it is asked for. `BlockInstancer` makes them.
class BlockInstanceForBuild {
public:
    BlockInstanceForBuild() = default;
    BlockInstanceForBuild(const BlockInstanceForBuild&) = delete;
    BlockInstanceForBuild& operator=(const BlockInstanceForBuild&) = delete;
    virtual ~BlockInstanceForBuild() = default;

    std::shared_ptr<BlockSo> Config;
    int EntityId = 0;
    bool Complete = false;       ///< the errand is done, and the entity is on its own
    bool RecycleEntity = false;  ///< the entity is no longer wanted

    /// Both are null before the entity has been shown and after it was hidden.
    BlockBuildUseEntity* Entity() const;
    Block* GetBlock() const;

    void ShowBlockEntity(std::shared_ptr<BlockSo> config, Vec3 position);
    /// Stops waiting for the entity.
    void Release() { _entityShown.Reset(); }

protected:
    virtual std::string EntityGroupName() const { return "Block"; }
    /// The entity has a block.
    virtual void OnBlockEntityShow(BlockBuildUseEntity& entity) = 0;

private:
    void OnEntityShowSuccess(int shownId);

    Subscription _entityShown;
    bool _arrived = false;
};

/// Puts a block of a ready layout on the board.
class BlockInstancePlaceForBuild : public BlockInstanceForBuild {
private:
    void OnBlockEntityShow(BlockBuildUseEntity& entity) override;
};

/// A block on its way from the palette to the board.
class BlockInstanceFloatForBuild : public BlockInstanceForBuild {
public:
    bool placeResult = false;  ///< whether `Place` got it onto the board; if not, the caller removes the block, if there is one

    void SetPosition(Vec3 position);
    /// Drops it where it is. One that has not appeared yet is given up.
    void Place();

private:
    void OnBlockEntityShow(BlockBuildUseEntity& entity) override;
    void InternalPlace(Block& block);
};

/// The tutorial's pulsing ghost of the block that the player is to place.
class BlockInstanceForGuideBuild : public BlockInstanceForBuild {
public:
    void FinishGuide() { RecycleEntity = true; }

private:
    std::string EntityGroupName() const override { return "Guide"; }
    void OnBlockEntityShow(BlockBuildUseEntity& entity) override;
};

}  // namespace rt::VyRace
