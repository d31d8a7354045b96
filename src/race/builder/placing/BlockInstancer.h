#pragma once

#include <memory>
#include <vector>

#include "race/builder/placing/BlockInstanceForBuild.h"
#include "shell/util/SceneSingleton.h"

namespace rt::VyRace {

/// Brings blocks into the builder, and looks after each until it is placed or no longer wanted. Positions are in world space.
class BlockInstancer : public SceneSingleton<BlockInstancer> {
public:
    /// The block installs itself once it is shown, or goes away again if the board refuses it.
    void ShowBlockInstancePlaceForBuild(std::shared_ptr<BlockSo> so, Vec3 position);
    std::shared_ptr<BlockInstanceFloatForBuild> ShowBlockInstanceFloatForBuild(std::shared_ptr<BlockSo> so, Vec3 position);
    /// Null when the catalogue has no such block.
    std::shared_ptr<BlockInstanceForGuideBuild> ShowBlockInstancePlaceForGuideBuild(int blockId, Vector3Int cell);

private:
    void OnUpdate() override;

    template <class TInstance>
    std::shared_ptr<TInstance> Show(std::shared_ptr<BlockSo> so, Vec3 position);

    std::vector<std::shared_ptr<BlockInstanceForBuild>> _builders;
};

}  // namespace rt::VyRace
