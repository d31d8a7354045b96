#pragma once

#include "combat/Combat.h"
#include "combat/build/BuildGridMgr.h"
#include "combat/build/BuildPartEntityMgr.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "engine/scene/data/Fields.h"
#include "engine/storage/Storage.h"
#include "shell/ShellTest.h"
#include "shell/records/UniversalUserComponent.h"

namespace rt::Combat {

/// Type ids of the part table.
namespace Parts {
inline constexpr int Jalopy = 1001, Bunker = 1002, Shark = 1003, Tyre = 2001, Tracks = 2003, Crate = 3001, Girder = 3002;
inline constexpr int Cannon = 4001, BuzzSaw = 4002, Ram = 4003, Lance = 4004, Flamer = 4005, Laser = 4006, Reaper = 4007, Booster = 5001;
}  // namespace Parts

inline CarPartContainerBuildData At(int column, int row, int typeId, int level = 1, int direction = 0) {
    return {typeId * CarPartIdRange + level, {column, row}, direction};
}

inline void PrintTo(const CarPartContainerBuildData& part, std::ostream* out) {
    *out << Fields::ToText(const_cast<CarPartContainerBuildData&>(part));
}

/// A body in columns 1 to 3 of row 3, with its cab at (2, 4) and a wheel under each end, and whatever else is asked for.
inline CarLayout JalopyWith(const CarLayout& more, int level = 1) {
    CarLayout car{At(1, 3, Parts::Jalopy, level), At(1, 2, Parts::Tyre, level), At(3, 2, Parts::Tyre, level)};
    car.insert(car.end(), more.begin(), more.end());
    return car;
}

/// The real combat mode with its real content, beside an empty race mode.
class CombatTest : public ShellTest {
protected:
    CombatTest() {
        RegisterCombat();
        Surroundings.Settings.Merge(Assets::FileOf(HostSettings::ShippedFile));
        Surroundings.Settings.Mode = RunMode::Debug;
        Surroundings.Settings.Ad = AdOutcome::Watch;
        Storage::Prefs().SetInt(GameLuncherEntry::mCachedGameContentTypeTag, static_cast<int>(GameContentTypeEnum::Combat));
    }

    static CombatGameCoreMgr& Core() { return CombatGameCoreMgr::Instance(); }
    static BuildPartEntityMgr& Garage() { return BuildPartEntityMgr::Instance(); }
    static int Gold() { return GameLuncherEntry::UserUniversal->GetGoldCount(); }

    /// As a player who is past the tutorial, with this car in the first carport.
    void EnterGarage(const CarLayout& car = {}, int level = 1, Language language = Language::English) {
        CombatUserLocalData record{.CurLv = level, .CarportArchiveDataList{{.CarPartBuildDataList = car}}, .ComplatedGuideGroupIdList{0}};
        EnterGarageWithRecord(Fields::ToText(record), language);
    }
    void EnterGarageWithRecord(const std::string& json, Language language = Language::English) {
        Storage::Settings().SetString(CombatUserComponent::mCombatUserLocalDataIndex, json);
        Boot(language);
        ASSERT_TRUE(Until([] { return Form(UIFormId::CombatBuildForm); }));
        Seconds(0.2f);
    }

    static CombatUserLocalData Stored() {
        CombatUserLocalData record;
        EXPECT_EQ(Fields::FromText(Storage::Settings().GetString(CombatUserComponent::mCombatUserLocalDataIndex), record), "");
        return record;
    }

    static FormBase* Form(UIFormId id) { return UniversalUIExtension::GetUIForm(*GameLuncherEntry::UI, id); }
    void TapOn(UIFormId id, const std::string& path) {
        ASSERT_TRUE(Form(id));
        Tap(*Form(id), path);
    }

    /// Lets time pass until it holds; false if it never does.
    template <class TCondition>
    bool Until(TCondition holds, float seconds = 15) {
        for (; seconds > 0 && !holds(); seconds -= FrameSeconds) Frames(1);
        return static_cast<bool>(holds());
    }

private:
    Subscription _hostUpdate = World::Current().BeforeUpdates.Subscribe([this] { Surroundings.Update(); });
};

}  // namespace rt::Combat
