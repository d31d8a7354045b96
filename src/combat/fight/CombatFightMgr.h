#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/AnalyticsLog.h"
#include "combat/CombatEntity.h"
#include "combat/data/CombatRows.h"
#include "framework/entity/EntityComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/util/SingleTon.h"

namespace rt::Combat {

class CombatFightCarEntityLogic;

/// One fight, from the loading of its arena until the player is back in the garage.
class CombatFightMgr : public SingleTon<CombatFightMgr> {
public:
    /// Hides all that the fight has shown or asked for.
    static void DestoryInstance();

    /// Shows an entity that lasts no longer than the fight.
    template <class TLogic>
    static int ShowEntity(const std::shared_ptr<CombatDefaultEntityData>& data, const std::string& assetName, int priority) {
        Instance()._entityIds.push_back(data->Id());
        GameLuncherEntry::Entity->ShowEntity<TLogic>(data->Id(), assetName, EnumName(CombatEnityGroupEnum::CombatScene), priority, data);
        return data->Id();
    }

    /// Finds the start points of the loaded arena, and sets its camera and sky up.
    void SetNowFightScene(const std::string& sceneAssetName);
    Vec3 GetPlayerCarStartWorldPos() const { return mPlayerCarStartStandWorldPos; }
    Vec3 GetAICarStartWorldPos() const { return mAIStartCarStandWorldPos; }

    /// The opponent's strength is that of the current level.
    void ShowCars(const CarLayout& playerParts, const CarLayout& aiParts);
    /// Null until shown.
    CombatFightCarEntityLogic* PlayerCarEntityLogic() const;
    CombatFightCarEntityLogic* AICarEntityLogic() const;
    bool AreCarsShown() const { return PlayerCarEntityLogic() && AICarEntityLogic(); }
    bool AreCarsAssembled() const;
    void FollowPlayerCar();

    /// Starts the cars, their weapons and the trap.
    void StartCombat();
    /// Stops them and announces the result; only the first call counts.
    void FinishCombat(bool isPlayerWin);
    bool IsInCombatFighting() const { return _isInCombatFighting; }

    /// The pedals: -1, 0 or 1 along world z.
    void OnRequestAddMoveForce(int forceDirection);
    /// The row of the first tool on the player's car, if it has one.
    std::shared_ptr<const DRCarPartAttrConfig> GetPlayerPartToolParams() const;
    /// All but the duration.
    FightStatistics Statistics() const;

private:
    Vec3 mPlayerCarStartStandWorldPos{0}, mAIStartCarStandWorldPos{0};
    int _playerCarId = 0, _aiCarId = 0;
    bool _isInCombatFighting = false;
    std::vector<int> _entityIds;
};

}  // namespace rt::Combat
