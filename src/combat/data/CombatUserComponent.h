#pragma once

#include "combat/data/CombatUserLocalData.h"
#include "framework/base/FrameworkComponent.h"

namespace rt::Combat {

/// Keeps the combat record for the whole run.
class CombatUserComponent : public FrameworkComponent {
public:
    static constexpr auto mCombatUserLocalDataIndex = "GuideSetting.CombatUserData";

    /// Holds the defaults until the mode is first entered.
    CombatUserLocalData Data;

    static CombatUserComponent& Instance() { return Require<CombatUserComponent>(); }

    /// Replaces the record by the stored one, with at least `CarportCount` carports.
    void Init();
    void AddLv();
    /// Stores the record with the current part levels. Nothing is written before those are known or during the tutorial.
    void Save();
    /// The same, with the car that stands on the board.
    void PickArchiveData();

private:
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override { PickArchiveData(); }
};

}  // namespace rt::Combat
