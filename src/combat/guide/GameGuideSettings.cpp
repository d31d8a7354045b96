/*
 * Binds the tutorial's settings to the names under which an asset holds them, so that the steps
 * read part ids, cells and control paths as data.
 */
#include "combat/guide/GameGuideSettings.h"

#include "engine/scene/data/Fields.h"

namespace rt::Combat {

void GameGuideSettings::Describe(Fields& fields) {
    fields("BuildFindBtnStartPath", BuildFindBtnStartPath);
    fields("GuideStartCombat_Level", Level);
    // A placement is spread over two flat names, its id and its cell, so another placed part takes
    // two lines here.
    fields("GuideStartCombat_BodyPartId", Body.PartId);
    fields("GuideStartCombat_BodyPos", Body.Pos);
    fields("GuideStartCombat_LeftWheelPartId", LeftWheel.PartId);
    fields("GuideStartCombat_LeftWheelPos", LeftWheel.Pos);
    fields("GuideStartCombat_RightWheelPartId", RightWheel.PartId);
    fields("GuideStartCombat_RightWheelPos", RightWheel.Pos);
    fields("GuideStartCombat_WeaponPartId", Weapon.PartId);
    fields("GuideStartCombat_WeaponPos", Weapon.Pos);
    fields("GuideStartCombat_ClickCombatBtnFindPath", ClickCombatBtnFindPath);
    fields("GuideStartCombat_RightMoveBtnFindPath", RightMoveBtnFindPath);
}

}  // namespace rt::Combat
