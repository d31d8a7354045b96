#pragma once

#include <string>

#include "shell/util/LockedSceneSingleton.h"

namespace rt {

enum class ABTestGroupTypeEnum { A, B, C, D };

/// One experiment.
struct CommonTestData {
    std::string name;
    int percent = 0;
    int config = 0;
};

/// Which group of each experiment the player is in. Only the remake group is still drawn; the others are settled.
class ABTestManager final : public LockedSceneSingleton<ABTestManager> {
public:
    static constexpr auto PrefsTag_RemakeGroupTag = "PrefsTag_RemakeGroupTag";
    static constexpr auto PrefsTag_ABTestGroupADInterval = "PrefsTag_ABTestGroupADInterval";
    static constexpr auto PrefsTag_ABTestSelectMode = "PrefsTag_ABTestSelectMode";
    static constexpr auto PrefsTag_ABTestCombatAd = "PrefsTag_ABTestCombatAd";

    /// 0 or 1: drawn at the first call, and kept for good.
    int GetRemakeGroup();
    bool IsRemakeGroupA() { return GetRemakeGroup() == 0; }

    ABTestGroupTypeEnum GetAdIntervalGroupType() const { return ABTestGroupTypeEnum::A; }
    /// Stores the choice, which does not change the answer above.
    void SwitchAdIntervalGroupType(ABTestGroupTypeEnum newType);
    ABTestGroupTypeEnum GetSelectModeTestGroup() const { return ABTestGroupTypeEnum::D; }
    ABTestGroupTypeEnum GetCombatModeAdTestGroup() const { return ABTestGroupTypeEnum::B; }

    /// Tells the publisher the player's channel group.
    void SetQrtTestGroup();
};

}  // namespace rt
