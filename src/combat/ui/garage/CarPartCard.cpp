/*
 * Fills one card from a part's table row, leaving the wording and icon to CarPartDisplay.
 */
#include "combat/ui/garage/CarPartCard.h"

#include "combat/ui/CarPartDisplay.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::Combat {

void CarPartCard::Describe(Fields& fields) {
    fields.Required("ImgBg", _imgBg);
    fields.Required("ImgIcon", mImgIcon);
    fields.Required("TxtTitleDesc", mTxtTitleDesc);
    fields.Required("TxtLvDesc", mTxtLvDesc);
}

void CarPartCard::ShowCarPart(const DRCarPartAttrConfig* row, bool isDescribed) {
    // Also switches a card back on that an earlier null row had hidden; the return below keeps
    // null from being read.
    GetNode().SetActive(row != nullptr);
    if (!row) return;
    // The frame is chosen by name from the level: level 3 takes grade_pnl3.
    UniversalUIExtension::SetOverSprite(*_imgBg, "CombatUpgrade", fmt::format("grade_pnl{}", row->Level));
    CarPartDisplay::ShowIcon(*mImgIcon, *row);
    mTxtTitleDesc->SetText(CarPartDisplay::Title(*row));
    mTxtLvDesc->SetText(isDescribed ? CarPartDisplay::Description(*row) : "");
}

}  // namespace rt::Combat
