#pragma once

#include "engine/scene/data/Asset.h"

namespace rt::VyRace {

/// Where the play-time notice is shown.
enum class AntiAddict { AlwaysShow = 1, AlwaysHide, OnlyCN };

/// Switches for test builds.
class GameBasicSettingSo : public Asset {
public:
    bool ActiveDebuggerWindow = false;
    int FixedLevelIndex = -1;
    VyRace::AntiAddict AntiAddict = VyRace::AntiAddict::AlwaysHide;
    bool allBlockUnlockOnTest = false;
    bool SkipGameGuide = false;
    bool PauseInMatchForm = false;
    bool UseSimpleScene = false;

    /// Never in effect, whatever the asset says.
    bool AllBlockUnlockOnTest() const { return false; }
    void SetAllBlockUnlockOnTest(bool value) { allBlockUnlockOnTest = value; }

    void Describe(Fields& fields) override;
};

}  // namespace rt::VyRace
