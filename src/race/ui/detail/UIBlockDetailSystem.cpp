/*
 * Joins a block's store entry with the player's record, so that the detail screen knows which
 * skins are owned and which one is worn. `GetData` builds a fresh copy at each call and keeps
 * nothing, so a screen has to ask again after the change event.
 */
#include "race/ui/detail/UIBlockDetailSystem.h"

#include <algorithm>

#include "framework/event/EventComponent.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/inventory/UIBlockDetailSystemDataChangedEvent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

std::optional<BlockDetailData> UIBlockDetailSystem::GetData(int blockId) {
    const auto& store = GameSetting::Instance().Setting().BlockInBuildStores;
    const auto entry =
        std::ranges::find_if(store, [blockId](const BlockInBuildStore& offer) { return offer.Block && offer.Block->Id == blockId; });
    if (entry == store.end()) return std::nullopt;

    const RaceUserComponent& record = *GameLuncherEntry::UserRacing;
    // The worn skin is set first, because the loop below compares each offer with it.
    BlockDetailData data{.Data = *entry, .SelectSkin = record.GetWornSkin(*entry->Block)};
    for (const BlockSkinInBuildStore& offer : entry->Skins) {
        if (!offer.Skin) continue;
        // The default skin counts as owned even when the record does not list it.
        const bool owned = offer.Skin == entry->Block->DefaultSkin || record.HasBlockSkin(blockId, offer.Skin->Id);
        data.Skins.push_back({.Unlocked = owned, .Select = offer.Skin == data.SelectSkin, .Skin = offer});
    }
    return data;
}

void UIBlockDetailSystem::SendEvent() { GameLuncherEntry::Event->Fire(UIBlockDetailSystemDataChangedEvent{}); }

void UIBlockDetailSystem::SetSelect(int /*blockId*/, int /*skinId*/) { SendEvent(); }

}  // namespace rt::VyRace
