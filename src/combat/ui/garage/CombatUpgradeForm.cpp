/*
 * Lists the parts of one tab in a scrolling list that asks for its contents row by row. ShowTab
 * sorts the tab's parts and tells the list how many there are; the list calls back
 * OnScrollUpdateData to bind a part to a row. Level changes refresh the existing rows directly,
 * without rebuilding the list.
 */
#include "combat/ui/garage/CombatUpgradeForm.h"

#include <algorithm>

#include "combat/CombatEvents.h"
#include "combat/ui/CarPartDisplay.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Sprite.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/ScrollRectSimpleEx.h"
#include "shell/GameLuncherEntry.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::Combat {
namespace {

constexpr int RowWidth = 1080, RowHeight = 360;  // canvas units

}  // namespace

void CombatUpgradeForm::Describe(Fields& fields) {
    fields.Required("BtnClose", _btnClose);
    fields.Required("BtnCarPartTypeArray", _btnCarPartTypeArray);
    fields.Required("ScrollUpgradeGroup", _scrollUpgradeGroup);
    fields("SelectedTabSprite", _selectedTabSprite);
}

void CombatUpgradeForm::OnInit(const std::any& userData) {
    CombatFormBase::OnInit(userData);
    // The list starts with no data, since the parts are not known until ShowTab runs.
    mUpgradeGroupElementArray = _scrollUpgradeGroup->InitScrollRect<CarPartUpgradeGoupElement>(
        0, RowWidth, RowHeight, [this](int dataIndex, int cellIndex) { OnScrollUpdateData(dataIndex, cellIndex); });
    _btnClose->Clicked.Listen(*this, [this] { Close(); });
    for (int tab = 0; tab < std::ssize(_btnCarPartTypeArray); ++tab)
        _btnCarPartTypeArray[tab]->Clicked.Listen(*this, [this, tab] { ShowTab(tab); });
}

void CombatUpgradeForm::OnOpen(const std::any& userData) {
    _levelChanged = GameLuncherEntry::Event->Subscribe<CombatCarPartLvDataChangedEventArgs>([this](const auto&) {
        for (const auto& row : mUpgradeGroupElementArray) {
            if (row) row->Refresh();
        }
    });
    CombatFormBase::OnOpen(userData);
    ShowTab(0);
}

void CombatUpgradeForm::OnClose(bool isShutdown) {
    _levelChanged.Reset();
    CombatFormBase::OnClose(isShutdown);
}

void CombatUpgradeForm::ShowTab(int tab) {
    SelectButton(_btnCarPartTypeArray, tab, _selectedTabSprite);
    mOrderShowDataList = CarPartDisplay::PartsOfTab(tab);
    // Ordering by type id gives a tab the same row order at every visit.
    std::ranges::sort(mOrderShowDataList, {}, [](const auto& part) { return GetCarPartTypeId(part->PartType, part->PartId); });
    mUpgradeGroupElementArray =
        _scrollUpgradeGroup->AdjustDataCount<CarPartUpgradeGoupElement>(static_cast<int>(mOrderShowDataList.size()));
    // Comes after the count is adjusted, so that the jump applies to the new tab's list.
    _scrollUpgradeGroup->InstantlyDisplayToPos(1);
}

void CombatUpgradeForm::OnScrollUpdateData(int dataIndex, int cellIndex) {
    // The row array is assigned only when AdjustDataCount returns, so a callback from inside it
    // would still see the old rows. Indices past the end of either list are ignored.
    if (dataIndex >= std::ssize(mOrderShowDataList) || cellIndex >= std::ssize(mUpgradeGroupElementArray)) return;
    if (const auto& row = mUpgradeGroupElementArray[cellIndex]) row->UpdateData(mOrderShowDataList[dataIndex]);
}

}  // namespace rt::Combat
