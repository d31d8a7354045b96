/*
 * Runs the garage screen, where tabs choose a list of parts and the cells show that list one page
 * at a time. A tab change rebuilds the list, returns to page 0 and calls ShowPage, which fills the
 * cells and updates the arrows and dots; turning a page ends in the same call. Carport clicks are
 * handed to BuildPartEntityMgr and the chosen index is stored in the preferences. While the form
 * is open, a level change redraws the cells in place without moving the page.
 */
#include "combat/ui/garage/CombatBuildForm.h"

#include <algorithm>

#include "combat/AnalyticsLog.h"
#include "combat/CombatEvents.h"
#include "combat/build/BuildPartEntityMgr.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "combat/ui/CarPartDisplay.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/storage/Storage.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/text/Text.h"
#include "framework/event/EventComponent.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::Combat {
namespace {

void AskForInterstitial(const std::string& source) {
    // No interstitial is requested during the tutorial.
    if (!CombatGameCoreMgr::Instance().IsInGuiding()) GameLuncherEntry::Ad->ShowInterstitial(source);
}

void OpenForm(UIFormId form, const std::string& reportedName) {
    AnalyticsLog::ui_open_click_btn(reportedName);
    UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, form);
}

}  // namespace

void CombatBuildForm::Describe(Fields& fields) {
    fields.Required("BtnCarportArray", _btnCarportArray);
    fields.Required("CellTypeArray", _cellTypeArray);
    fields.Required("CellItemList", _cellItemList);
    fields.Required("BtnStart", _btnStart);
    fields.Required("BtnUpgrade", _btnUpgrade);
    fields.Required("BtnContainerLeft", _btnContainerLeft);
    fields.Required("BtnContainerRight", _btnContainerRight);
    fields.Required("TrsCarPartPageRoot", _trsCarPartPageRoot);
    fields.Required("BtnModeRace", _btnModeRace);
    fields.Required("BtnSetting", _btnSetting);
    fields.Required("TxtLevelDesc", _txtLevelDesc);
    fields("SelectedTabSprite", _selectedTabSprite);
    fields("SelectedCarportSprite", _selectedCarportSprite);
}

void CombatBuildForm::OnInit(const std::any& userData) {
    CombatFormBase::OnInit(userData);
    _btnStart->Clicked.Listen(*this, [] { CombatGameCoreMgr::Instance().StartCombatScene(); });
    _btnModeRace->Clicked.Listen(*this, [] {
        AnalyticsLog::ui_open_click_btn("返回竞速");
        GameLuncherEntry::Instance->ChangeGameMode(GameContentTypeEnum::Race);
    });
    _btnSetting->Clicked.Listen(*this, [] { OpenForm(UIFormId::SettingForm, "设置界面"); });
    _btnUpgrade->Clicked.Listen(*this, [] { OpenForm(UIFormId::CombatUpgradeForm, "升级界面"); });
    for (int tab = 0; tab < std::ssize(_cellTypeArray); ++tab) {
        // The tab is captured by value, because the loop variable is gone by the time a click
        // arrives.
        _cellTypeArray[tab]->Clicked.Listen(*this, [this, tab] {
            OnSwitchShowContainerType(tab, false);
            AskForInterstitial("切换大类型");
        });
    }
    _btnContainerLeft->Clicked.Listen(*this, [this] { TurnPage(-1); });
    _btnContainerRight->Clicked.Listen(*this, [this] { TurnPage(1); });
    for (const auto& cell : _cellItemList) cell->OnInit();
    for (int carport = 0; carport < std::ssize(_btnCarportArray); ++carport) {
        _btnCarportArray[carport]->Clicked.Listen(*this, [this, carport] { OnClickBtnCarport(carport, false); });
    }
}

void CombatBuildForm::OnOpen(const std::any& userData) {
    CombatFormBase::OnOpen(userData);
    // Forced, because the type starts at 0 and an unforced switch to the same tab would return
    // before filling the cells.
    OnSwitchShowContainerType(mShowContainerType, true);
    OnClickBtnCarport(Storage::Prefs().GetInt(CarportPreference, 0), true);
    _levelChanged = GameLuncherEntry::Event->Subscribe<CombatCarPartLvDataChangedEventArgs>([this](const auto&) {
        for (const auto& cell : _cellItemList) cell->Refresh();
    });
    UniversalUIExtension::SetLocalText(*_txtLevelDesc, "Code27", CombatUserComponent::Instance().Data.CurLv);
    AnalyticsLog::game_start();
    GameLuncherEntry::Ad->ShowBannerAd();
}

void CombatBuildForm::OnClose(bool isShutdown) {
    // Dropped here so that a closed form no longer redraws its cells on level changes; OnOpen
    // subscribes anew.
    _levelChanged.Reset();
    CombatFormBase::OnClose(isShutdown);
}

void CombatBuildForm::OnSwitchShowContainerType(int showType, bool forceSwitch) {
    if (showType == mShowContainerType && !forceSwitch) return;
    SelectButton(_cellTypeArray, showType, _selectedTabSprite);
    mShowContainerType = showType;
    mShowContainerPageIndex = 0;
    mShowCarPartList = CarPartDisplay::PartsOfTab(showType);
    ShowPage();
}

int CombatBuildForm::PageCount() const {
    const auto pageSize = std::ssize(_cellItemList);
    // Rounds up: 13 parts in 6 cells give (13 + 5) / 6 = 3 pages. An empty list gives 0, raised to
    // 1 so that page 0 exists even then. The division needs at least one cell.
    return std::max(1, static_cast<int>((std::ssize(mShowCarPartList) + pageSize - 1) / pageSize));
}

void CombatBuildForm::TurnPage(int step) {
    const int page = mShowContainerPageIndex + step;
    // A step past either end returns here, before the page is redrawn or an interstitial is
    // requested.
    if (page < 0 || page >= PageCount()) return;
    mShowContainerPageIndex = page;
    ShowPage();
    AskForInterstitial("翻页");
}

void CombatBuildForm::ShowPage() {
    // With 6 cells, page 2 starts at index 12; of 13 parts, the first cell then gets the last one
    // and the other five are emptied.
    std::size_t index = mShowContainerPageIndex * _cellItemList.size();
    for (const auto& cell : _cellItemList) {
        cell->SetData(index < mShowCarPartList.size() ? mShowCarPartList[index] : nullptr);
        ++index;
    }
    _btnContainerLeft->GetNode().SetActive(mShowContainerPageIndex > 0);
    _btnContainerRight->GetNode().SetActive(mShowContainerPageIndex < PageCount() - 1);
    ShowPageDots();
    AnalyticsLog::ui_open_buildform(mShowContainerType, mShowContainerPageIndex);
}

void CombatBuildForm::ShowPageDots() {
    Node& dots = *_trsCarPartPageRoot;
    // The first dot is the template for the rest, so without it there is nothing to clone.
    if (dots.ChildCount() == 0) return;
    while (dots.ChildCount() < PageCount()) dots.Child(0)->Clone(&dots);
    for (int page = 0; page < dots.ChildCount(); ++page) {
        Node& dot = *dots.Child(page);
        // Dots left over from a tab with more pages are hidden rather than destroyed, ready for
        // reuse.
        dot.SetActive(page < PageCount());
        if (Node* mark = dot.Child(1)) mark->SetActive(page == mShowContainerPageIndex);
    }
}

void CombatBuildForm::OnClickBtnCarport(int index, bool isFirstLoad) {
    BuildPartEntityMgr& parts = BuildPartEntityMgr::Instance();
    // While this wait lasts, a click changes neither the selected button nor the saved index.
    if (parts.IsWaitLoadCarpot()) return;
    // A stored index may not fit the buttons: 5 with four buttons becomes 0, and 0 is then what
    // gets saved.
    if (index < 0 || index >= std::ssize(_btnCarportArray)) index = 0;
    SelectButton(_btnCarportArray, index, _selectedCarportSprite);
    parts.LoadCarport(index, isFirstLoad);
    Storage::Prefs().SetInt(CarportPreference, index);
}

RectTransform* CombatBuildForm::FindCarPartCell(int carPartId) const {
    // An empty cell reports 0, so it can match only a search for 0.
    const auto cell = std::ranges::find(_cellItemList, carPartId, [](const auto& item) { return item->CarPartTypeId(); });
    return cell == _cellItemList.end() ? nullptr : &(*cell)->GetDragRectTransform();
}

RectTransform* CombatBuildForm::GetCarPartGridRectTransformByGuide(int carPartId) {
    if (RectTransform* cell = FindCarPartCell(carPartId)) return cell;
    const auto part =
        std::ranges::find(mShowCarPartList, carPartId, [](const auto& entry) { return GetCarPartTypeId(entry->PartType, entry->PartId); });
    if (part == mShowCarPartList.end()) return nullptr;
    // Just the first cell changes; the page index, arrows and dots stay as they were, and the next
    // ShowPage restores the cell's usual part. The search below then finds the part here.
    _cellItemList.front()->SetData(*part);
    return FindCarPartCell(carPartId);
}

}  // namespace rt::Combat
