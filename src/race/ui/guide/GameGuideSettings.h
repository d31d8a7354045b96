#pragma once

#include <string>
#include <string_view>

#include "engine/scene/data/Asset.h"
#include "race/builder/grid/Vector3Int.h"

namespace rt::VyRace {

/// When each lesson is given and what it points at. Levels are shown levels; paths name nodes of the open forms.
class GameGuideSettings : public Asset {
public:
    static constexpr std::string_view AssetName = "GameGuideSettingSo";

    std::string BuildFindBtnStartPath = "StartButton";

    int BuildWheelLevel = 1;
    int BuildWheelBlockId = 2001;
    Vector3Int BuildWheelDragEndPos{2, 3};
    /// The palette node that the wheel lesson frames; empty, or naming no node, for the wheel's own cell.
    std::string BuildWheelFindBlockPath = "BlockList/Viewport/Content/BlockCell_3";

    int BuildAccLevel = 1;
    int BuildAccBlockId = 3001;
    Vector3Int BuildAccDragEndIndex{3, 2};
    std::string BuildAccFindBlockPath;  ///< as `BuildWheelFindBlockPath`
    std::string BuildAccFindUseBtnPath;

    int KnowTerrainTagLevel = 1;
    std::string KnowTerrainTagFindBlockPath;

    int RemakeLevel = 3;  ///< tuning is locked below it
    std::string GuideRemakeClickBFindPath;
    std::string GuideRemakeBtnAddBFindPath;
    std::string GuideRemakeBtnDelBFindPath;
    // Places that no lesson points at today: the notice of tuning, the wheel tab and cell, the panel without plus and minus.
    std::string UnlockFormBtnSureFindPath;
    std::string GuideRemakeClickBuildWheelTagFindPath;
    std::string GuideRemakeWheelFindPath;
    std::string GuideRemakeClickAFindPath;

    int GuideBuildWholeCarLevel = -1;
    int GuideBuildWholeCarBoxBlockId = -1;
    Vector3Int GuideBuildWholeCarBoxDragEndGridPos{3, 2};
    int GuideBuildWholeCarWheelBlockId = -1;
    Vector3Int GuideBuildWholeCarWheelDragEndGridPosA{2, 4};
    Vector3Int GuideBuildWholeCarWheelDragEndGridPosB{2, 2};

    int GuideChangeModeLevel = 5;  ///< the mode buttons appear from here on

    void Describe(Fields& fields) override;
};

}  // namespace rt::VyRace
