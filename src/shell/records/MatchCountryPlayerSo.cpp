/*
 * Maps the roster's fields to their serialized names and looks up a country in it.
 */
#include "shell/records/MatchCountryPlayerSo.h"

#include <algorithm>

#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Sprite.h"

namespace rt {

void PlayerSimpleData::Describe(Fields& fields) {
    fields("Name", name);
    fields("IsBoy", isBoy);
}

void MatchCountryPlayerData::Describe(Fields& fields) {
    fields("Country", country);
    fields("NationalFlgSprite", nationalFlgSprite);
    fields("PlayerDataList", playerDataList);
}

void MatchCountryPlayerSo::Describe(Fields& fields) {
    fields("CommonPlayerList", commonPlayerList);
    fields("CountryList", countryList);
}

// Searches from the front, so the first of two entries for one country wins. The pointer leads
// into `countryList` and holds only until that list is changed or destroyed.
const MatchCountryPlayerData* MatchCountryPlayerSo::FindCountry(RegionEnum country) const {
    const auto found = std::ranges::find(countryList, country, &MatchCountryPlayerData::country);
    return found == countryList.end() ? nullptr : &*found;
}

}  // namespace rt
