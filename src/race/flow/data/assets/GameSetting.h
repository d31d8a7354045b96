#pragma once

#include <memory>

#include "race/flow/data/assets/GameSettingSo.h"
#include "race/flow/data/assets/Terrain2BlockSo.h"
#include "shell/util/SceneSingleton.h"

namespace rt {
class MatchCountryPlayerSo;
}

namespace rt::VyRace {

class GameBasicSettingSo;

/// The way to the race mode's configuration assets.
class GameSetting : public SceneSingleton<GameSetting> {
public:
    std::shared_ptr<GameBasicSettingSo> BasicSetting;

    /// Until the race mode has loaded them, these two give an asset with nothing but defaults in it.
    const GameSettingSo& Setting();
    const Terrain2BlockSo& Terrain2BlockMapInfo();

    /// Null when the catalogue has no such block.
    std::shared_ptr<BlockSo> GetBlockSoById(int blockId);
    /// The opponents' names and flags.
    std::shared_ptr<MatchCountryPlayerSo> MatchPlayerData() const;

    /// From the built-in resources.
    static std::shared_ptr<GameBasicSettingSo> SettingAsset();
    bool IsFixLevel() const { return false; }
    int FixedLevel() const;

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<GameSettingSo> _setting;
    std::shared_ptr<Terrain2BlockSo> _terrain2BlockMapInfo;
};

}  // namespace rt::VyRace
