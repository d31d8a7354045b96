#pragma once

#include "race/builder/skins/BlockSkinChanger.h"
#include "race/builder/skins/BlockSkinEntity.h"

namespace rt::VyRace {

/// Moves each mesh of a skin into the block's part of the same name, and switches off what that part held before.
class GeneralBlockSkinChanger : public BlockSkinChanger {
public:
    /// The meshes are in place, each on the layer of its part.
    Signal<BlockSkinEntity&> OnSkinChanged;

private:
    void OnSkinShown(EntityLogic& entity, Node& skinParent) override;
};

}  // namespace rt::VyRace
