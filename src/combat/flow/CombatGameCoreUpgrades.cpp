// The part-level operations of CombatGameCoreMgr.

#include "combat/AnalyticsLog.h"
#include "combat/CombatEvents.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "engine/core/Log.h"
#include "framework/data/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::Combat {
namespace {

constexpr int UpgradeSound = 19;

/// Queued behind the news of a new level, so that the save finds the parts on the board at that level too.
struct UpgradePaidEventArgs {};

/// One request for a part's next level.
struct Purchase {
    // Used like a pointer, so the const methods below can still change the part's level and
    // progress.
    CarPartLvMap::Entry Part;
    // The row of the level being bought, with its price. It is still null when a part at its top
    // level is refused, which is why Answer does not touch it.
    std::shared_ptr<const DRCarPartAttrConfig> Next;
    bool IsInUpgardeForm = false;
    CombatGameCoreMgr::UpgradeHandler Handler;

    // A balance equal to the price is enough: 200 gold pays for a price of 200, while 199 is
    // refused and changes nothing.
    void PayWithGold() const {
        UniversalUserComponent& user = *GameLuncherEntry::UserUniversal;
        if (user.GetGoldCount() < Next->UnlockCostMoney) return Answer(false);
        user.CostGoldCoin(Next->UnlockCostMoney);
        RaiseLevel();
        AnalyticsLog::develop_unlock(Next->TypeId(), Part->UnlockedLv, false);
        AnalyticsLog::item_cost_coin(Next->UnlockCostMoney);
        Answer(true);
    }

    void CountVideo() const {
        // With 3 videos asked for, progress goes from 0 to 1 to 2, and the third video finds 2 >=
        // 2 and raises the level. A count of 1 raises it at once.
        const bool isLastVideo = Part->AdUnlockProgress >= Next->UnlockCostAdCount - 1;
        if (isLastVideo)
            RaiseLevel();
        else
            ++Part->AdUnlockProgress;
        // Comes after RaiseLevel, so the last video logs the new level and an earlier one the
        // level still held.
        AnalyticsLog::develop_levelup(Next->TypeId(), Part->UnlockedLv);
        if (isLastVideo)
            AnalyticsLog::develop_unlock(Next->TypeId(), Part->UnlockedLv, true);
        else
            UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::CombatUpgradeHintForm, *Part);
        // A counted video is a success even if the level has not risen yet, so the handler has to
        // read the level from the data.
        Answer(true);
    }

    void RaiseLevel() const {
        Part->UnlockedLv = Next->Level;
        // Progress counts towards one level only, and the next level starts from 0.
        Part->AdUnlockProgress = 0;
        UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, UpgradeSound);
        // Level 1 means that the part has just been unlocked; higher levels only improve it.
        if (Part->UnlockedLv == 1) AnalyticsLog::item_get_unlock_new_part(Next->TypeId(), IsInUpgardeForm);
    }

    void Answer(bool success) const {
        // The handler hears the answer before either event is fired, and a refusal fires none.
        // `Part` must be set here, as it is dereferenced for both answers.
        if (Handler) Handler(success, *Part);
        if (!success) return;
        GameLuncherEntry::Event->Fire(CombatCarPartLvDataChangedEventArgs{Part->PartType, Part->PartId, Part->UnlockedLv});
        GameLuncherEntry::Event->Fire(UpgradePaidEventArgs{});
    }
};

}  // namespace

void CombatGameCoreMgr::InitCarPartLvData() {
    const auto table = GameLuncherEntry::DataTable->GetDataTable<DRCarPartAttrConfig>();
    if (!table) return Log::Error("Data table 'CarPartAttrConfig' is not loaded.");
    AllCarPartLvArchiveDataMap = CarPartLvMap(CombatUserComponent::Instance().Data.CarPartLvArchiveData, *table);
    _hasCarPartLvData = true;
    // Assigning the new subscription replaces the old one, so running this again does not save
    // twice for each payment.
    _upgradePaid =
        GameLuncherEntry::Event->Subscribe<UpgradePaidEventArgs>([](const auto&) { CombatUserComponent::Instance().PickArchiveData(); });
}

void CombatGameCoreMgr::UpdateCarPartLvArchiveData() {
    CombatUserComponent::Instance().Data.CarPartLvArchiveData = AllCarPartLvArchiveDataMap.Values();
}

void CombatGameCoreMgr::UpgradeCarPartLv(int partType, int partId, bool isInUpgardeForm, bool useGoldCoin, const UpgradeHandler& handler) {
    AnalyticsLog::ui_open_click_btn("升级");
    Purchase purchase{AllCarPartLvArchiveDataMap.Find(partType, partId), nullptr, isInUpgardeForm, handler};
    // Checked before the lookup, as there is no next level to look for at the top.
    if (purchase.Part && purchase.Part->UnlockedLv >= purchase.Part->MaxLv) return purchase.Answer(false);

    // A part at level 2 looks for the row of level 3. For a part missing from the map, 1 serves
    // the lookup and the error message.
    const int level = purchase.Part ? purchase.Part->UnlockedLv + 1 : 1;
    purchase.Next = DataTableExtensionCombat::GetCarPartAttrConfigData(*GameLuncherEntry::DataTable, partType, partId, level);
    if (!purchase.Part || !purchase.Next) return Log::Error("没有对应的配置partType={} ; partId={} ; lv={}", partType, partId, level);

    if (useGoldCoin) return purchase.PayWithGold();
    // The request is captured by value, because the video ends after this method has returned.
    GameLuncherEntry::Ad->PlayRewardAd([purchase] { purchase.CountVideo(); }, level == 1 ? "激励解锁零件" : "激励升级零件");
}

}  // namespace rt::Combat
