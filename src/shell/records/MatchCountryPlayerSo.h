#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/data/Asset.h"

namespace rt {

class Fields;
class Sprite;

/// The countries that a player can pick. Saves hold these numbers.
enum class RegionEnum {
    China,
    Russia,
    Canada,
    Indonesia,
    India,
    Mexico,
    Brazil,
    Germany,
    Japan,
    Thailand,
    UnitedStates,
    UnitedKingdom,
    Philippines,
    Vietnam,
    Korea,
    Malaysia,
    Default,  ///< a new player's; no opponent comes from here
};

struct PlayerSimpleData {
    std::string name;
    bool isBoy = true;

    void Describe(Fields& fields);
};

struct MatchCountryPlayerData {
    RegionEnum country = RegionEnum::Default;
    std::shared_ptr<Sprite> nationalFlgSprite;
    std::vector<PlayerSimpleData> playerDataList;

    void Describe(Fields& fields);
};

/// The roster: a flag and some opponents' names for every country.
class MatchCountryPlayerSo : public Asset {
public:
    static constexpr auto AssetName = "MatchCountryPlayerSo";

    std::vector<PlayerSimpleData> commonPlayerList;  ///< for a country without names of its own
    std::vector<MatchCountryPlayerData> countryList;

    void Describe(Fields& fields) override;

    /// Null when the roster has no such country.
    const MatchCountryPlayerData* FindCountry(RegionEnum country) const;
};

}  // namespace rt
