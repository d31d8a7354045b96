#pragma once

#include <vector>

#include "combat/ui/CombatFormBase.h"
#include "combat/ui/garage/CombatBuildBlockElement.h"

namespace rt::Combat {

/// The garage's screen: the palette of parts, the carports, and the ways to the fight and the upgrades.
class CombatBuildForm : public CombatFormBase {
public:
    static constexpr auto CarportPreference = "CachedCombatCarportId";

    void Describe(Fields& fields) override;

    /// The cell of the shown page that has the part of this type id, or null.
    RectTransform* FindCarPartCell(int carPartId) const;
    /// The same, but a part from another page of the tab is put into the first cell.
    RectTransform* GetCarPartGridRectTransformByGuide(int carPartId);

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    void OnSwitchShowContainerType(int showType, bool forceSwitch);
    void TurnPage(int step);
    void ShowPage();
    void ShowPageDots();
    int PageCount() const;
    void OnClickBtnCarport(int index, bool isFirstLoad);

    std::vector<Handle<VyButton>> _btnCarportArray, _cellTypeArray;
    std::vector<Handle<CombatBuildBlockElement>> _cellItemList;
    Handle<VyButton> _btnStart, _btnUpgrade, _btnContainerLeft, _btnContainerRight, _btnModeRace, _btnSetting;
    Handle<Node> _trsCarPartPageRoot;  ///< holds the page dots; a dot's second child marks the page shown
    Handle<Text> _txtLevelDesc;
    std::shared_ptr<Sprite> _selectedTabSprite, _selectedCarportSprite;

    int mShowContainerType = 0;  ///< index of the tab shown
    int mShowContainerPageIndex = 0;
    std::vector<CarPartLvMap::Entry> mShowCarPartList;
    Subscription _levelChanged;
};

}  // namespace rt::Combat
