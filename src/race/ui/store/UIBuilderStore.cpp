/*
 * Builds the store's list afresh from the block settings and the player's record: three fixed
 * sections, each filled in the order of the settings, with empty ones dropped at the end. Nothing
 * is cached, so the counts hold only until the next purchase.
 */
#include "race/ui/store/UIBuilderStore.h"

#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

std::vector<BuilderStoreSectionData> UIBuilderStore::GetData() {
    const RaceUserComponent& record = *GameLuncherEntry::UserRacing;
    std::vector<BuilderStoreSectionData> sections{{BlockTab::Wheel, "TIRE"}, {BlockTab::Block, "BLOCK"}, {BlockTab::Item, "BOSSTER"}};
    for (BuilderStoreSectionData& section : sections) {
        const bool isItem = section.Tab == BlockTab::Item;
        for (const BlockInBuildStore& offer : GameSetting::Instance().Setting().BlockInBuildStores) {
            if (!offer.Block || offer.Block->Tab != section.Tab || offer.BuyingProgresses.empty()) continue;
            const int owned = int(record.GetBlocksWithType(offer.Block->Id).size());
            const int bought = int(record.GetBlocksWithUnlockSource(offer.Block->Id, UnlockSource::BuilderStore).size());
            // Items count every copy owned, wheels and blocks only those bought here: a wheel
            // owned three times, once from this store, gets BuyCount 1, and one not owned is left
            // out.
            if (isItem || owned > 0) section.Items.push_back({offer.Block, offer.CopiedBuyingProgresses(), isItem ? owned : bought});
        }
    }
    std::erase_if(sections, [](const BuilderStoreSectionData& section) { return section.Items.empty(); });
    return sections;
}

}  // namespace rt::VyRace
