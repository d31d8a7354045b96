/*
 * Ties each key of the guide's settings asset to the member that holds it, so that loaded data can
 * take the place of the defaults in the class. The guide steps read the results through
 * `Owner().Setting()`.
 */
#include "race/ui/guide/GameGuideSettings.h"

#include "engine/scene/data/Fields.h"

namespace rt::VyRace {

// The keys are plain strings, which the compiler does not compare with the members. Renaming a
// member leaves its key as it was, while changing a key cuts the tie to data saved under the old
// one.
void GameGuideSettings::Describe(Fields& fields) {
    fields("BuildFindBtnStartPath", BuildFindBtnStartPath);
    fields("BuildWheelLevel", BuildWheelLevel);
    fields("BuildWheelBlockId", BuildWheelBlockId);
    fields("BuildWheelDragEndPos", BuildWheelDragEndPos);
    fields("BuildWheelFindBlockPath", BuildWheelFindBlockPath);
    fields("BuildAccLevel", BuildAccLevel);
    fields("BuildAccBlockId", BuildAccBlockId);
    fields("BuildAccDragEndIndex", BuildAccDragEndIndex);
    fields("BuildAccFindBlockPath", BuildAccFindBlockPath);
    fields("BuildAccFindUseBtnPath", BuildAccFindUseBtnPath);
    fields("KnowTerrainTagLevel", KnowTerrainTagLevel);
    fields("KnowTerrainTagFindBlockPath", KnowTerrainTagFindBlockPath);
    fields("RemakeLevel", RemakeLevel);
    fields("GuideRemakeClickBFindPath", GuideRemakeClickBFindPath);
    fields("GuideRemakeBtnAddBFindPath", GuideRemakeBtnAddBFindPath);
    fields("GuideRemakeBtnDelBFindPath", GuideRemakeBtnDelBFindPath);
    fields("UnlockFormBtnSureFindPath", UnlockFormBtnSureFindPath);
    fields("GuideRemakeClickBuildWheelTagFindPath", GuideRemakeClickBuildWheelTagFindPath);
    fields("GuideRemakeWheelFindPath", GuideRemakeWheelFindPath);
    fields("GuideRemakeClickAFindPath", GuideRemakeClickAFindPath);
    // The level and both block ids of this group default to -1, while its three grid positions
    // default to real cells, such as (3, 2) for the box.
    fields("GuideBuildWholeCarLevel", GuideBuildWholeCarLevel);
    fields("GuideBuildWholeCarBoxBlockId", GuideBuildWholeCarBoxBlockId);
    fields("GuideBuildWholeCarBoxDragEndGridPos", GuideBuildWholeCarBoxDragEndGridPos);
    fields("GuideBuildWholeCarWheelBlockId", GuideBuildWholeCarWheelBlockId);
    fields("GuideBuildWholeCarWheelDragEndGridPosA", GuideBuildWholeCarWheelDragEndGridPosA);
    fields("GuideBuildWholeCarWheelDragEndGridPosB", GuideBuildWholeCarWheelDragEndGridPosB);
    fields("GuideChangeModeLevel", GuideChangeModeLevel);
}

}  // namespace rt::VyRace
