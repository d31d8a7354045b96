#pragma once

#include <cstdint>
#include <vector>

#include "combat/data/CarLayout.h"
#include "combat/data/CarPartIds.h"

namespace rt::Combat {

/// How far one part has been unlocked.
struct CarPartLvData {
    int PartType = 0;  ///< a `CarPartTypeEnum`
    int PartId = 0;
    int UnlockedLv = 0;  ///< the highest level owned; 0 is locked
    int MaxLv = 0;
    int AdUnlockProgress = 0;  ///< videos watched towards the next level

    void Describe(Fields& fields);
    bool operator==(const CarPartLvData&) const = default;
};

/// Of the level owned.
inline int GetCarPartLvId(const CarPartLvData& data) { return GetCarPartLvId(data.PartType, data.PartId, data.UnlockedLv); }

struct CombatCarportArchiveData {
    int Index = 0;
    bool IsUnlock = false;
    CarLayout CarPartBuildDataList;  ///< all that stood on the board, linked or not

    void Describe(Fields& fields);
};

/// The combat mode's save record.
struct CombatUserLocalData {
    static constexpr int CarportCount = 4;

    int CurLv = 1;
    std::uint64_t SuccessiveWinCount = 0;
    std::vector<CombatCarportArchiveData> CarportArchiveDataList;
    std::vector<CarPartLvData> CarPartLvArchiveData;
    std::vector<int> ComplatedGuideGroupIdList;

    void Describe(Fields& fields);
};

}  // namespace rt::Combat
