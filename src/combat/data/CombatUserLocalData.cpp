/*
 * Names the fields of the save record and of the part progress and carports nested in it to
 * Fields. The names are literals of their own, so renaming a member does not change the name it is
 * described under.
 */
#include "combat/data/CombatUserLocalData.h"

#include "engine/scene/data/Fields.h"

namespace rt::Combat {

void CarPartLvData::Describe(Fields& fields) {
    fields("PartType", PartType);
    fields("PartId", PartId);
    fields("UnlockedLv", UnlockedLv);
    fields("MaxLv", MaxLv);
    fields("AdUnlockProgress", AdUnlockProgress);
}

void CombatCarportArchiveData::Describe(Fields& fields) {
    fields("Index", Index);
    fields("IsUnlock", IsUnlock);
    fields("CarPartBuildDataList", CarPartBuildDataList);
}

void CombatUserLocalData::Describe(Fields& fields) {
    fields("CurLv", CurLv);
    fields("SuccessiveWinCount", SuccessiveWinCount);
    fields("CarportArchiveDataList", CarportArchiveDataList);
    fields("CarPartLvArchiveData", CarPartLvArchiveData);
    fields("ComplatedGuideGroupIdList", ComplatedGuideGroupIdList);
}

}  // namespace rt::Combat
