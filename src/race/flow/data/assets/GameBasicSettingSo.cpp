/*
 * Hands each test switch to `Fields` under a name. The names are string literals, so renaming a
 * member in the header leaves its key unchanged.
 */
#include "race/flow/data/assets/GameBasicSettingSo.h"

#include "engine/scene/data/Fields.h"

namespace rt::VyRace {

void GameBasicSettingSo::Describe(Fields& fields) {
    fields("ActiveDebuggerWindow", ActiveDebuggerWindow);
    fields("FixedLevelIndex", FixedLevelIndex);
    fields("AntiAddict", AntiAddict);
    fields("allBlockUnlockOnTest", allBlockUnlockOnTest);
    fields("SkipGameGuide", SkipGameGuide);
    fields("PauseInMatchForm", PauseInMatchForm);
    fields("UseSimpleScene", UseSimpleScene);
}

}  // namespace rt::VyRace
