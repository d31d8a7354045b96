/*
 * Names a skin's data fields; the body, box and wheel kinds inherit this list unchanged.
 */
#include "race/builder/config/BlockSkinSo.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Sprite.h"

namespace rt::VyRace {

void BlockSkinSo::Describe(Fields& fields) {
    fields("Sprite", Sprite);
    fields("Id", Id);
    fields("BlockId", BlockId);
    fields("Name", Name);
    fields("AssetName", AssetName);
}

}  // namespace rt::VyRace
