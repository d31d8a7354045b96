/*
 * Shows an icon for each terrain of the current level and turns a tap into the detail form of a
 * matching block. An icon's place in the list is also its terrain's place, so Refresh and
 * OnClickIcon must use the same order.
 */
#include "race/ui/build/TerrainTipView.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/data/tables/DataTableExtensionRace.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {

void TerrainTipView::OnCreate() {
    // Empty handles go first, since the later loops dereference each icon unchecked and the
    // listeners capture the index that remains after the removal.
    std::erase(_icons, nullptr);
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        if (auto* button = _icons[i]->FindInParents<VyButton>()) button->Clicked.Listen(*this, [this, i] { OnClickIcon(i); });
    }
}

void TerrainTipView::Refresh() {
    _terrains = DataTableExtensionRace::GetLevelTerrains(*GameLuncherEntry::DataTable, GameLuncherEntry::UserRacing->GetCurLogicLevelId());
    if (_contentView) _contentView->SetActive(!_terrains.empty());
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        _icons[i]->GetNode().Parent()->SetActive(i < _terrains.size());
        // Terrain 3 gets the sprite icon_tertip3. Terrains beyond the last icon are not shown.
        if (i < _terrains.size())
            UniversalUIExtension::SetOverSprite(*_icons[i], "AtlasBuild", "icon_tertip" + std::to_string(_terrains[i]));
    }
}

void TerrainTipView::OnClickIcon(std::size_t iconIndex) const {
    // The list is empty until the first Refresh, so earlier taps end here.
    if (iconIndex >= _terrains.size()) return;
    const int blockId = GameSetting::Instance().Terrain2BlockMapInfo().GetSuitablePropId(_terrains[iconIndex]);
    if (blockId > 0) UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::BlockDetailForm, blockId);
}

void TerrainTipView::Describe(Fields& fields) {
    fields("Content", _contentView);
    fields("Icons", _icons);
}

}  // namespace rt::VyRace
