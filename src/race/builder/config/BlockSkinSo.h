#pragma once

#include <memory>
#include <string>

#include "engine/scene/data/Asset.h"

namespace rt {
class Sprite;
}

namespace rt::VyRace {

/// Another look for a block.
class BlockSkinSo : public Asset {
public:
    std::shared_ptr<rt::Sprite> Sprite;
    int Id = 0;
    int BlockId = 0;        ///< the block that it dresses
    std::string Name;       ///< dictionary key
    std::string AssetName;  ///< an entity template whose children are named after the block's parts

    void Describe(Fields& fields) override;
};

// The kinds only say what sort of block a skin is for.
class BlockSkinSoBody : public BlockSkinSo {};
class BlockSkinSoBox : public BlockSkinSo {};
class BlockSkinSoWheel : public BlockSkinSo {};

}  // namespace rt::VyRace
