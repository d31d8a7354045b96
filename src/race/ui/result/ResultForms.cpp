/*
 * Words the outcome of a race and drives three plain result forms. RaceResult picks gold and texts
 * by AmIFirstRank, which is read afresh on each call, so they agree only while that flag keeps its
 * value. Success2Form and CompleteLevelForm pass the player's tap on as a signal, while FailForm's
 * button ends the game directly.
 */
#include "race/ui/result/ResultForms.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/text/Text.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/data/assets/GameSetting.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

bool Won() { return GameProgressMgr::Instance().AmIFirstRank; }

void OnRetryClick() {
    GameLuncherEntry::Ad->ShowInterstitial("重新开始");
    // Runs as soon as ShowInterstitial returns; no callback ties it to the end of the ad.
    GameProgressMgr::Instance().FinishGame(GameFinish::Fail);
}

}  // namespace

int RaceResult::Gold() {
    const GameSettingSo& setting = GameSetting::Instance().Setting();
    return Won() ? setting.GoldWhenWin : setting.GoldWhenComplete;
}

std::string RaceResult::Title() { return GameLuncherEntry::Localization->GetString(Won() ? "Code7" : "Code8"); }

std::string RaceResult::RewardText() {
    const LocalizationComponent& texts = *GameLuncherEntry::Localization;
    // The inner lookup yields the phrase for a win or a loss, which is then put into the Code11
    // text together with the gold.
    return texts.GetString("Code11", texts.GetString(Won() ? "Code9" : "Code10"), Gold());
}

void Success2Form::Describe(Fields& fields) {
    fields.Required("Sure", btnSure);
    fields.Required("GoldCount", txtGoldCount);
}

void Success2Form::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    btnSure->Clicked.Listen(*this, [this] {
        Close();
        OnClickBtnSureEvent.Emit();
        // Makes each subscription good for one tap. Whoever shows the form again must subscribe
        // again, and earlier listeners are not called a second time.
        OnClickBtnSureEvent.Clear();
    });
}

void Success2Form::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    // The pointer form of any_cast gives null when the user data is empty or is not exactly an
    // int, and the label then reads "x0". An int of 500 gives "x500".
    const int* gold = std::any_cast<int>(&userData);
    txtGoldCount->SetText(fmt::format("x{}", gold ? *gold : 0));
}

void FailForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    FindComponents("RetryBtn", _retryBtn);
    if (!_retryBtn) return;
    _retryBtn->Clicked.Listen(*this, OnRetryClick);
}

void CompleteLevelForm::Describe(Fields& fields) {
    fields.Required("NextBtn", _nextBtn);
    fields.Required("Btns", _btns);
    fields.Required("Title1st", _title1stLabel);
    fields.Required("Title2nd", _title2ndLabel);
    fields.Required("Rank", _rankLabel);
    fields.Required("ClaimGoldLabel", _claimGoldLabel);
    fields.Required("WinStreamers", _winParticle);
}

void CompleteLevelForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    _nextBtn->Clicked.Listen(*this, [this] { ClaimClick.Emit(); });
}

void CompleteLevelForm::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    // The buttons stay hidden until ShowBtn is called.
    _btns->SetActive(false);
    _title1stLabel->SetActive(Won());
    _title2ndLabel->SetActive(!Won());
    _winParticle->SetActive(Won());
    _rankLabel->SetText(RaceResult::Title());
    _claimGoldLabel->SetText(RaceResult::RewardText());
}

void CompleteLevelForm::OnClose(bool isShutdown) {
    RaceFormBase::OnClose(isShutdown);
    UIComponent& ui = *GameLuncherEntry::UI;
    // The emoji form does not outlive this one, if it is open at all.
    if (const FormBase* emojis = UniversalUIExtension::GetUIForm(ui, UIFormId::GameEmojiForm))
        UniversalUIExtension::CloseUIForm(ui, *emojis);
}

}  // namespace rt::VyRace
