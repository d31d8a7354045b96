#pragma once

#include <functional>
#include <memory>
#include <string>

#include "combat/data/CarPartLvMap.h"
#include "engine/core/Signal.h"
#include "framework/fsm/Fsm.h"
#include "shell/util/SingleTon.h"

namespace rt {
struct DRConstant;
}

namespace rt::Combat {

class GameGuideMgr;

/// Runs the mode's loop of build, match, fight and result, and keeps the player's part levels meanwhile.
class CombatGameCoreMgr : public SingleTon<CombatGameCoreMgr> {
public:
    using UpgradeHandler = std::function<void(bool success, const CarPartLvData& data)>;

    static constexpr auto CombatLauncherSceneAssetPath = "Assets/GameDiraziVuvuzuv/Scenes/CombatLauncher.scene";

    CarPartLvMap AllCarPartLvArchiveDataMap;

    CombatGameCoreMgr();
    ~CombatGameCoreMgr();

    void Init();
    /// Ends the loop, and forgets all that `Init` and the steps have set up. It saves nothing.
    void Clear();

    /// Starts the match if the car on the board can fight, and else says what it lacks.
    void StartCombatScene();
    /// Pays the claimed reward, moves on after a win, and goes back to the garage.
    void CompleteLevel(bool isWin, int giveGoldCoinCount, int rewardMultiple);
    /// Who asks to go back to the garage.
    enum class ExitSource { Result = 0, Reset = 1 };
    /// Goes back to the garage from any step, without a result. The way back is the same whoever asks.
    void ExitFightScene(ExitSource exitSource = ExitSource::Result);

    /// The class name of the current step; empty outside the mode.
    std::string CurrentStepName() const { return mCoreStepFsm ? mCoreStepFsm->CurrentStateName() : std::string(); }
    bool IsInBuildStep() const;
    /// Whether an interstitial follows a win however recent the last one was.
    bool IsForcePlayInterstitialAd() const { return mIsForcePlayInterstitialAd; }
    /// Null outside the mode.
    GameGuideMgr* GuideMgr() const { return mGuideMgr.get(); }
    bool IsInGuiding() const;
    /// The game-wide constants: row 1 of the shared table, or null before it has loaded.
    static std::shared_ptr<const DRConstant> ConstantData();

    /// Builds the part levels from the record and the table.
    void InitCarPartLvData();
    /// False until then: the empty map must never be saved.
    bool HasCarPartLvData() const { return _hasCarPartLvData; }
    /// Copies the part levels into the record.
    void UpdateCarPartLvArchiveData();
    /// Buys the part's next level with gold, or asks for a video that counts towards it. The handler hears of a refusal
    /// and of each payment, but not of a video that was not watched.
    void UpgradeCarPartLv(int partType, int partId, bool isInUpgardeForm, bool useGoldCoin, const UpgradeHandler& handler = {});

private:
    std::shared_ptr<Fsm<CombatGameCoreMgr>> mCoreStepFsm;
    std::unique_ptr<GameGuideMgr> mGuideMgr;
    bool mIsForcePlayInterstitialAd = false;
    bool _hasCarPartLvData = false;
    Subscription _upgradePaid;
};

}  // namespace rt::Combat
