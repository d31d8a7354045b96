#pragma once

#include <string_view>
#include <vector>

#include "race/flow/data/assets/GameSettingSo.h"

namespace rt::VyRace {

struct UnlockCarportCondition {
    int unlockLevel = 0;                                 ///< the shown level from which the carport is open
    std::vector<DefaultBlockBuild> DefaultBlocksInGrid;  ///< what stands in it until the player has saved a car there

    void Describe(Fields& fields);
};

/// The carports, in each of which the player keeps one car.
class CarportConfigSo : public Asset {
public:
    static constexpr std::string_view AssetName = "CarportConfigSo";

    std::vector<UnlockCarportCondition> ConditionList;

    /// Null when there is no such carport.
    const UnlockCarportCondition* GetCondition(int index) const {
        return index >= 0 && index < std::ssize(ConditionList) ? &ConditionList[std::size_t(index)] : nullptr;
    }

    void Describe(Fields& fields) override;
};

}  // namespace rt::VyRace
