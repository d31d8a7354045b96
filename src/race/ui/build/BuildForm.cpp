/*
 * Runs the build screen around the board: palette, tabs, load label, carport buttons and the
 * start, settings and mode buttons. OnInit wires what lasts as long as the form, while OnOpen
 * subscribes to the builder and OnClose drops those subscriptions. A tab selection comes back
 * through the tab bar's event to RefreshBlockGridView, which loads the matching palette tab.
 * Starting is only announced through StartEvent; its listeners decide what follows.
 */
#include "race/ui/build/BuildForm.h"

#include <array>

#include "engine/scene/data/Fields.h"
#include "engine/storage/Storage.h"
#include "engine/ui/text/Text.h"
#include "framework/event/EventComponent.h"
#include "race/builder/placing/BlockPlacer.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/build/BlockGridView.h"
#include "race/ui/build/CarportBtn.h"
#include "race/ui/build/TabBarGroup.h"
#include "race/ui/build/TerrainTipView.h"
#include "race/ui/guide/GameGuideCtrl.h"
#include "race/ui/inventory/UIBlockDetailSystemDataChangedEvent.h"
#include "sdk/ABTestManager.h"
#include "sdk/data/SDKLocalData.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/ui/ToastDialogData.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

/// In the order of the tab bar.
constexpr std::array Tabs{BlockTab::All, BlockTab::Wheel, BlockTab::Body, BlockTab::Block, BlockTab::Special, BlockTab::Item};

constexpr float StartNudgePauseSeconds = 5;
constexpr Color OverloadColor{1, 0, 0, 1};
constexpr float LoadPulseScale = 1.3f;
constexpr float LoadPunch = 0.4f;
constexpr float LoadPulseSeconds = 0.2f;

constexpr std::string_view TuningNoticeKey = "OpenRemakeLevelTip";
/// A rating is asked for at every opening on the first of these levels, and one last time on the second.
constexpr int FirstRatingLevel = 6;
constexpr int LastRatingLevel = 7;

template <class... TArgs>
std::string Say(std::string_view key, const TArgs&... args) {
    return GameLuncherEntry::Localization->GetString(key, args...);
}

// The type held in userData has to be the one that the opened form expects, since std::any is
// checked only when it is read.
void Open(UIFormId form, std::any userData = {}) { UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, form, std::move(userData)); }

void OnMapClick() {
    AnalyticsLog::ui_open("设置");
    Open(UIFormId::SettingForm);
}

void OnBtnGameModeClick() {
    AnalyticsLog::activity_start_join_combat_mode();
    AnalyticsLog::ui_open("返回战斗");
    GameLuncherEntry::Instance->ChangeGameMode(GameContentTypeEnum::Combat);
}

void InstanceOnBlockPlacerOutOfCountEvent(int /*current*/, int maximum) {
    constexpr std::string_view Placeholder = "{maxcount}";
    std::string content = Say("Code13");
    // The limit is put in by hand here: with a maximum of 12, the first "{maxcount}" becomes "12".
    // A text without the placeholder is shown as it is.
    if (const auto at = content.find(Placeholder); at != content.npos) content.replace(at, Placeholder.size(), std::to_string(maximum));
    BuildForm::ShowToastDialog(Say("Code12"), content);
}

// The text quotes the limit from the settings, not the one that comes with the event.
void InstanceOnBlockPlacerOutOfMaxItemInSame(int /*current*/, int /*maximum*/) {
    BuildForm::ShowToastDialog(Say("Code14"), Say("Code15", GameSetting::Instance().Setting().MaxSameItemInBuildMap));
}

void InstanceOnBlockPlacerOutOfMaxItem(int /*current*/, int /*maximum*/) {
    BuildForm::ShowToastDialog(Say("Code14"), Say("Code16", GameSetting::Instance().Setting().MaxItemInBuildMap));
}

// Ends running tweens and restores full size, so that a new effect starts from 1. Otherwise a
// quick second effect would start from a half-grown label and take that size for its resting one.
Node& AtRest(Node& node) {
    node.KillTweens();
    node.SetLocalScale(Vec3(1));
    return node;
}

}  // namespace

void BuildForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    if (_startBtn) _startBtn->Clicked.Listen(*this, [this] { OnStartClick(); });
    if (_SetBtn) _SetBtn->Clicked.Listen(*this, OnMapClick);
    if (BtnModeBattle) BtnModeBattle->Clicked.Listen(*this, OnBtnGameModeClick);

    // The palette, tab bar, terrain tips and carport buttons are looked up below this node, not
    // named in data, so they must already be there when the form is initialised.
    _blockGridView = FindInChildren<BlockGridView>();
    _tabBarGroup = FindInChildren<TabBarGroup>();
    _LevelTipsView = FindInChildren<TerrainTipView>();
    for (CarportBtn* button : GetNode().FindAllInChildren<CarportBtn>()) mCarportBtnList.emplace_back(button);
    // The index is ignored because RefreshBlockGridView asks the tab bar for it. The bar therefore
    // has to store its new index before it emits.
    if (_tabBarGroup) _tabBarGroup->TabBarGroupSelectChangeEvent.Listen(*this, [this](int) { RefreshBlockGridView(); });
}

void BuildForm::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    SubscribeToBuilder();
    // Selecting the first tab also fills the palette, through the listener set in OnInit.
    if (_tabBarGroup) _tabBarGroup->SetSelect(0);
    // No block was placed; the handler is called directly so that the load label is right from the
    // start.
    InstanceOnBlockPlacerPlaceEvent(BlockPlacer::Instance().GetNowLoadWeight(), BlockPlacer::Instance().GetMaxLoadWeight());
    if (_LevelTipsView) _LevelTipsView->Refresh();
    // A button's carport index is its position in the list, so the order of the buttons below the
    // form decides which carport each one stands for.
    for (int index = 0; const Handle<CarportBtn>& button : mCarportBtnList) button->OnOpen(index++);
    PlayStartBtnAnim();
    LinkedOpenForm();
    ShowModeButtons();
    GameLuncherEntry::Ad->ShowBannerAd();
}

void BuildForm::OnClose(bool isShutdown) {
    CloseStartBtnAnm();
    GameLuncherEntry::UserRacing->ResetNewUnlockInfo();
    for (const Handle<CarportBtn>& button : mCarportBtnList) button->OnClose();
    RaceFormBase::OnClose(isShutdown);
    // These subscriptions capture this form and are made anew at each opening. If they were kept,
    // each change would be handled once more after every reopening.
    _whileOpen.clear();
    StartEvent.Clear();
    MapEvent.Clear();
}

void BuildForm::OnResume() {
    RaceFormBase::OnResume();
    // Selecting the current tab again emits the event too, which redraws the palette and the tab
    // marks without leaving the page.
    if (_tabBarGroup) _tabBarGroup->SetSelect(_tabBarGroup->CurrentSelectIndex());
}

void BuildForm::SubscribeToBuilder() {
    // Both events mean the same here: redraw the visible page and work out the marks again. The
    // lambda is generic so that it can take either event type.
    const auto refresh = [this](const auto&) { RefreshBlockGridView(); };
    _whileOpen.push_back(GameLuncherEntry::Event->Subscribe<UIBuilderSystemDataChangedEvent>(refresh));
    _whileOpen.push_back(GameLuncherEntry::Event->Subscribe<UIBlockDetailSystemDataChangedEvent>(refresh));

    BlockPlacer& placer = BlockPlacer::Instance();
    _whileOpen.push_back(
        placer.BlockPlacerPlaceEvent.Subscribe([this](int current, int maximum) { InstanceOnBlockPlacerPlaceEvent(current, maximum); }));
    _whileOpen.push_back(placer.BlockPlacerOutOfCountEvent.Subscribe(InstanceOnBlockPlacerOutOfCountEvent));
    _whileOpen.push_back(placer.BlockPlacerOutOfMaxItemInSame.Subscribe(InstanceOnBlockPlacerOutOfMaxItemInSame));
    _whileOpen.push_back(placer.BlockPlacerOutOfMaxItem.Subscribe(InstanceOnBlockPlacerOutOfMaxItem));
}

// Loads only the selected tab into the palette, but updates the new mark of each tab. The position
// in Tabs is the index in the tab bar, so the two orders must match.
void BuildForm::RefreshBlockGridView() {
    if (!_blockGridView || !_tabBarGroup) return;
    for (int index = 0; const BlockTab tab : Tabs) {
        if (index == _tabBarGroup->CurrentSelectIndex()) _blockGridView->Reload(tab);
        _tabBarGroup->ActiveItemNewTip(index++, UIBuilderSystem::Instance().IsContainsNewUnlockBlockByTab(tab));
    }
}

RectTransform* BuildForm::GetBlockIconRectTransform(int blockId) const {
    return _blockGridView ? _blockGridView->GetBlockIconRectTransform(blockId) : nullptr;
}

// Looks in the current tab first, to spare the player a change of tab. Failing that it selects the
// first tab, whose event reloads the palette, and searches again. The result is null when that tab
// lacks the block too.
RectTransform* BuildForm::RevealBlock(int blockId) {
    if (_blockGridView && _tabBarGroup && !_blockGridView->TurnToBlock(blockId)) {
        _tabBarGroup->SetSelect(0);
        _blockGridView->TurnToBlock(blockId);
    }
    return GetBlockIconRectTransform(blockId);
}

void BuildForm::InstanceOnBlockPlacerPlaceEvent(int current, int maximum) {
    if (!_infoLabel) return;
    _infoLabel->SetText(Say("Code1", current, maximum));
    // A load equal to the limit is still fine: 100 of 100 keeps the normal colour, 101 of 100
    // turns red.
    _infoLabel->Tint = current > maximum ? OverloadColor : _infoLabelColor;
    // Two yoyo loops grow the label to 1.3 and bring it back to 1, which takes 0.4 seconds in all.
    AtRest(_infoLabel->GetNode()).TweenScale(LoadPulseScale, LoadPulseSeconds).Loops(2, LoopType::Yoyo);
}

void BuildForm::PunchScaleInfoLabel() {
    if (_infoLabel) AtRest(_infoLabel->GetNode()).PunchScale(Vec3(LoadPunch), LoadPulseSeconds, 1);
}

void BuildForm::PlayStartBtnAnim() {
    // The old nudge has to end first, because overwriting its handle would leave nothing to stop
    // it with.
    CloseStartBtnAnm();
    if (_startBtn) mStartBtnAnimSeq = PlayNudge(_startBtn->GetNode(), StartNudgePauseSeconds);
}

void BuildForm::ShowModeButtons() {
    // Only test group D has to wait for the guide's level; in the other groups the buttons show at
    // once.
    const bool shown = ABTestManager::Instance().GetSelectModeTestGroup() != ABTestGroupTypeEnum::D ||
                       GameLuncherEntry::UserRacing->GetUILevelId() >= GameGuideCtrl::Instance().Setting().GuideChangeModeLevel;
    for (VyButton* button : {BtnModeRace.Get(), BtnModeBattle.Get()}) {
        if (button) button->GetNode().SetActive(shown);
    }
}

// Opens at most one extra form on top of the build screen. The tuning level is handled first and
// returns either way, so no rating is asked for on that level even if the two coincide.
void BuildForm::LinkedOpenForm() {
    RaceUserComponent& record = *GameLuncherEntry::UserRacing;
    const int level = record.GetUILevelId();
    if (level == GameGuideCtrl::Instance().Setting().RemakeLevel) {
        if (Storage::Prefs().Has(TuningNoticeKey)) return;
        // The key's presence is what counts, since Has is asked and not the value. Storing 0 is
        // therefore enough to show the notice once.
        Storage::Prefs().SetInt(TuningNoticeKey, 0);
        return Open(UIFormId::UnlockSystemForm);
    }

    if (SDKLocalData::IsNatureUser() || record.Data().IsCompletedGameScore) return;
    // This form goes along as user data here, but not on the last level. The record is not
    // touched, so the next opening on this level asks again unless the rating was completed
    // meanwhile.
    if (level == FirstRatingLevel) Open(UIFormId::GameScoreForm, Handle<FormBase>(this));
    if (level == LastRatingLevel) {
        Open(UIFormId::GameScoreForm);
        // Marked as completed on opening, whatever the player answers, and saved at once so that
        // the question does not return after a restart.
        record.Data().IsCompletedGameScore = true;
        record.Save();
    }
}

void BuildForm::OnStartClick() {
    AnalyticsLog::ui_open("进入战斗");
    if (GameLuncherEntry::UserRacing->GetLastComplatedLv() == -1) AnalyticsLog::activity_start();
    // Comes last, after the logging, because listeners may leave the screen. The car is not
    // checked here; ShowTipDialogBuildError is there for the listener that finds it unfit.
    StartEvent.Emit();
}

void BuildForm::ShowTipDialogBuildError(BuildCarErrorCode code) const {
    switch (code) {
        case BuildCarErrorCode::NoBody: return ShowToastDialog(Say("Code3"), Say("Code4"));
        case BuildCarErrorCode::NoWheel: return ShowToastDialog(Say("Code5"), Say("Code6"));
        case BuildCarErrorCode::MoreMaxLoadweight: return ShowToastDialog(Say("MoreMaxLoadweightTitle"), Say("MoreMaxLoadweightContent"));
        default: return ShowToastDialog({}, {});
    }
}

void BuildForm::ShowToastDialog(std::string title, std::string content) {
    Open(UIFormId::DialogForm, ToastDialogData{std::move(title), std::move(content), false});
}

void BuildForm::Describe(Fields& fields) {
    fields("StartButton", _startBtn);
    fields("SettingsButton", _SetBtn);
    fields("BattleButton", BtnModeBattle);
    fields("RaceButton", BtnModeRace);
    fields("LoadLabel", _infoLabel);
    // The colour in the header is only a default, which data can replace.
    fields("LoadColor", _infoLabelColor);
}

}  // namespace rt::VyRace
