#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "combat/data/CarPartLvMap.h"

namespace rt {
class Image;
}

namespace rt::Combat {

/// The type tabs of the palette and of the upgrade screen, from left to right; the first has every part.
inline constexpr std::array<std::optional<CarPartTypeEnum>, 6> mShowType2CarPartTypeDic{
    std::nullopt, CarPartTypeEnum::Wheel, CarPartTypeEnum::MainBody, CarPartTypeEnum::Box, CarPartTypeEnum::Weapon, CarPartTypeEnum::Tool};

/// What the next level of a part costs right now.
struct CarPartPrice {
    bool IsGold = false;  ///< else videos
    std::string Label;
};

/// How every screen presents a part.
struct CarPartDisplay {
    using Row = std::shared_ptr<const DRCarPartAttrConfig>;

    /// In palette order, without saved parts or levels that the table lacks.
    static std::vector<CarPartLvMap::Entry> PartsOfTab(int tab);
    /// Null when the part has no such level.
    static Row RowOf(const CarPartLvData& part, int level);
    /// The row of the level owned, or of level 1 while the part is locked.
    static Row ShownRow(const CarPartLvData& part);
    /// Unlocking always takes videos; an upgrade takes gold while there is enough.
    static CarPartPrice PriceOf(const CarPartLvData& part, const DRCarPartAttrConfig& next);

    static void ShowIcon(Image& image, const DRCarPartAttrConfig& row);
    static std::string Title(const DRCarPartAttrConfig& row);
    /// The row's `Desc` with its hit points as {0}, its drive force as {1}, and its weapon's or tool's parameters from {2} on.
    static std::string Description(const DRCarPartAttrConfig& row);
};

}  // namespace rt::Combat
