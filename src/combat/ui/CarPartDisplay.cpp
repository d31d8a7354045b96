/*
 * Turns a part's saved record into what the screens show: its table row, picture, texts and the
 * price of the next level. Nothing is kept between calls, so a price label holds only for the gold
 * and video progress at the time it was asked for.
 */
#include "combat/ui/CarPartDisplay.h"

#include "combat/flow/CombatGameCoreMgr.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/util/MathUtil.h"

namespace rt::Combat {

std::vector<CarPartLvMap::Entry> CarPartDisplay::PartsOfTab(int tab) {
    // A tab outside 0 to 5 throws here, since `at` checks the range.
    const std::optional<CarPartTypeEnum> type = mShowType2CarPartTypeDic.at(tab);
    std::vector<CarPartLvMap::Entry> parts;
    for (const auto& part : CombatGameCoreMgr::Instance().AllCarPartLvArchiveDataMap) {
        const Row row = ShownRow(*part);
        if (row && (!type || row->Is(*type))) parts.push_back(part);
    }
    return parts;
}

CarPartDisplay::Row CarPartDisplay::RowOf(const CarPartLvData& part, int level) {
    return DataTableExtensionCombat::GetCarPartAttrConfigData(*GameLuncherEntry::DataTable, part.PartType, part.PartId, level);
}

CarPartDisplay::Row CarPartDisplay::ShownRow(const CarPartLvData& part) { return RowOf(part, part.UnlockedLv == 0 ? 1 : part.UnlockedLv); }

CarPartPrice CarPartDisplay::PriceOf(const CarPartLvData& part, const DRCarPartAttrConfig& next) {
    // Having exactly the cost is enough: at a cost of 500, a player with 500 gold sees the gold
    // price and one with 499 the video progress.
    if (next.Level > 1 && GameLuncherEntry::UserUniversal->GetGoldCount() >= next.UnlockCostMoney) {
        return {true, StringUtility::FormatCurrency(next.UnlockCostMoney, 1) + " <sprite=0/>"};
    }
    return {false, GameLuncherEntry::Localization->GetString("UpgradeUnlockAd", part.AdUnlockProgress, next.UnlockCostAdCount)};
}

void CarPartDisplay::ShowIcon(Image& image, const DRCarPartAttrConfig& row) {
    UniversalUIExtension::SetOverSprite(image, "CombatPartIcon", row.IconName);
}

std::string CarPartDisplay::Title(const DRCarPartAttrConfig& row) { return GameLuncherEntry::Localization->GetString(row.Title); }

std::string CarPartDisplay::Description(const DRCarPartAttrConfig& row) {
    // A copy, because the resize below must not change the table's row.
    std::vector<std::string> params = row.Is(CarPartTypeEnum::Tool) ? row.ToolParams : row.ATKParams;
    // Makes the four indexes below valid whatever the table holds: two parameters are followed by
    // two empty strings, and a fifth would be dropped.
    params.resize(4);
    return GameLuncherEntry::Localization->GetString(row.Desc, row.HP, row.DriveForce, params[0], params[1], params[2], params[3]);
}

}  // namespace rt::Combat
