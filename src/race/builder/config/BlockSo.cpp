/*
 * Names the data fields that all kinds of block share, translates a block's name and looks up its
 * skins. Kinds with fields of their own call this Describe before adding them, so a field added
 * here reaches those kinds too.
 */
#include "race/builder/config/BlockSo.h"

#include <algorithm>

#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Sprite.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

void ValueModifyRange::Describe(Fields& fields) {
    fields("MinValue", MinValue);
    fields("MaxValue", MaxValue);
}

std::string BlockSo::TName() const { return GameLuncherEntry::Localization->GetString(Name); }

// Empty entries are skipped, and the first of two skins with the same Id wins. DefaultSkin is not
// searched, so it is found only if Skins lists it as well.
std::shared_ptr<BlockSkinSo> BlockSo::GetSkin(int id) const {
    const auto found = std::ranges::find_if(Skins, [id](const auto& skin) { return skin && skin->Id == id; });
    return found == Skins.end() ? nullptr : *found;
}

void BlockSo::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Name", Name);
    fields("Des", Des);
    fields("VideoName", VideoName);
    fields("Type", Type);
    fields("Tab", Tab);
    fields("Weight", Weight);
    fields("LoadWeight", LoadWeight);
    fields("LoadWeightRange", LoadWeightRange);
    fields("IsRoot", IsRoot);
    fields("Sprite", Sprite);
    fields("ItemIcon", ItemIcon);
    fields("AssetNameWhenBuild", AssetNameWhenBuild);
    fields("AssetNameWhenRun", AssetNameWhenRun);
    fields("ForceInWater", ForceInWater);
    fields("LaunchAssist", LaunchAssist);
    fields("Lift", Lift);
    fields("Tag", Tag);
    fields("OffRoad", OffRoad);
    fields("Acc", Acc);
    fields("DefaultSkin", DefaultSkin);
    fields("Skins", Skins);
}

}  // namespace rt::VyRace
