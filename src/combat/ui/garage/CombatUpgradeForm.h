#pragma once

#include <vector>

#include "combat/ui/CombatFormBase.h"
#include "combat/ui/garage/CarPartUpgradeGridElement.h"

namespace rt {
class ScrollRectSimpleEx;
}

namespace rt::Combat {

/// Every part as a row of level cards, by type.
class CombatUpgradeForm : public CombatFormBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;
    void ShowTab(int tab);
    void OnScrollUpdateData(int dataIndex, int cellIndex);

    Handle<VyButton> _btnClose;
    std::vector<Handle<VyButton>> _btnCarPartTypeArray;
    Handle<ScrollRectSimpleEx> _scrollUpgradeGroup;
    std::shared_ptr<Sprite> _selectedTabSprite;

    std::vector<CarPartLvMap::Entry> mOrderShowDataList;
    std::vector<CarPartUpgradeGoupElement*> mUpgradeGroupElementArray;  ///< the list's rows, which live as long as the form
    Subscription _levelChanged;
};

}  // namespace rt::Combat
