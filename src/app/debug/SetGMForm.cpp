/*
 * Wires a panel of test shortcuts to the live records and managers of both modes. `OnInit`
 * attaches the listeners for race and fight alike, while `OnOpen` shows the group of the current
 * mode and refreshes its texts. The level field and its button work in two steps: `OnLevelTyped`
 * parses the text into `gmGotoLv`, and `OnClickBtnGoToLevel` checks that number and hands it to
 * the mode in play. The helpers above the class methods look up their managers at each tap, since
 * a race or fight may have come or gone since the panel was opened.
 */
#include "app/debug/SetGMForm.h"

#include <charconv>

#include "combat/data/CombatUserComponent.h"
#include "combat/fight/CombatFightCarEntityLogic.h"
#include "combat/fight/CombatFightMgr.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "combat/flow/CombatLevelMgr.h"
#include "engine/core/text/EnumName.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "framework/data/SettingComponent.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/camera/CameraSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "sdk/ABTestManager.h"
#include "shell/boot/ProcedureLaunch.h"
#include "shell/forms/SelectModeForm.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/ui/ToastDialogData.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt {
namespace {

constexpr int GoldPerTap = 1000;
constexpr int DeadlyDamage = 10000;
constexpr auto BadLevel = "error level !";

bool InRace() { return GameLuncherEntry::CurGameContent() == GameContentTypeEnum::Race; }

/// It takes effect at the next start.
void PresetLanguage(Language language) { GameLuncherEntry::Setting->SetString(ProcedureLaunch::LanguageSetting, LanguageName(language)); }

// Stores the group as its number in the preferences. The comparison relies on the order of the
// enumerators: from C on, the `AgainSureSelectModeTag` entry is removed as well, while A and B
// leave it as it is.
void ChooseModeGroup(ABTestGroupTypeEnum group) {
    Storage::Prefs().SetInt(ABTestManager::PrefsTag_ABTestSelectMode, static_cast<int>(group));
    if (group >= ABTestGroupTypeEnum::C) Storage::Prefs().Remove(SelectModeForm::AgainSureSelectModeTag);
}

std::string ReadinessFlags(const AdComponent& ad) {
    return fmt::format(
        "crashReporterState={}\nattributionState={}\nappAnalyticsState={}\nqrtState={}\n"
        "adMediationState={}\nrewardAdState={}\ninsertAdState={}\nbannerState={}",
        ad.crashReporterState, ad.attributionState, ad.appAnalyticsState, ad.qrtState, ad.adMediationState, ad.rewardAdState,
        ad.insertAdState, ad.bannerState);
}

/// Null while no race runs, before the race record has loaded.
VyRace::GameFsm* RaceFlow() {
    // The result is borrowed from the progress manager, so callers use it at once and do not keep
    // it.
    const auto* progress = VyRace::GameProgressMgr::TryInstance();
    return progress && GameLuncherEntry::UserRacing->IsLoaded() ? progress->Fsm.get() : nullptr;
}

void GoToRaceLevel(int level) {
    VyRace::GameFsm* flow = RaceFlow();
    // The flow is tested first, because the level is to be read only from a loaded record. Asking
    // for the level already in play does nothing.
    if (!flow || level == GameLuncherEntry::UserRacing->GetUILevelId()) return;
    // The new level has to be in the record before the state change, which starts the unloading of
    // the old one.
    GameLuncherEntry::UserRacing->SetNewLevelId(level);
    flow->ChangeState(VyRace::GameFsmState::GameFsmStateUnloadLevel);
}

void GoToCombatLevel(int level) {
    // A reference into the user's record, so the assignment below changes the record itself and
    // not a copy. `UpdateData` is called after it, once the new level can be read there.
    int& current = GameLuncherEntry::UserCombat->Data.CurLv;
    if (!Combat::CombatGameCoreMgr::Instance().HasCarPartLvData() || level == current) return;
    current = level;
    Combat::CombatLevelMgr::Instance().UpdateData();
}

void KillCar(bool isPlayer) {
    const auto* fight = Combat::CombatFightMgr::TryInstance();
    if (!fight) return;
    // Each step may find nothing: no fight, no car, an empty part list or a null first entry. The
    // tap then has no effect.
    const auto* car = isPlayer ? fight->PlayerCarEntityLogic() : fight->AICarEntityLogic();
    if (!car || car->ScenePartEntityLogicList.empty()) return;
    // One hit on the first part in the list carries the whole damage; the other parts are not
    // touched here.
    if (const auto first = car->ScenePartEntityLogicList.front()) first->OnBeDamaged(DeadlyDamage, Combat::DamageSourceType::GM);
}

void ResetPartLevels() {
    // The entries are changed in place, so a part at level 5 is back at 1 and loses its progress
    // towards an ad unlock.
    for (const auto& part : Combat::CombatGameCoreMgr::Instance().AllCarPartLvArchiveDataMap) {
        part->UnlockedLv = 1;
        part->AdUnlockProgress = 0;
    }
}

}  // namespace

void SetGMForm::Describe(Fields& fields) {
    // These strings are the keys that the form's data uses, so a spelling such as `BtnAllGlod` can
    // be changed only together with that data.
    fields.Required("BtnAllGlod", _btnAllGlod);
    fields.Required("BtnLanguageEngish", _btnLanguageEngish);
    fields.Required("BtnLanguageVietnamese", _btnLanguageVietnamese);
    fields.Required("BtnLanguagePortuguese", _btnLanguagePortuguese);
    fields.Required("NowLanguageTxt", _nowLanguageTxt);
    fields.Required("BtnClose", _btnClose);
    fields.Required("InputField", inputField);
    fields.Required("BtnToLv", _btnToLv);
    fields.Required("TxtSDKState", txtSDKState);
    fields.Required("BtnModeA", _btnModeA);
    fields.Required("BtnModeB", _btnModeB);
    fields.Required("BtnModeC", _btnModeC);
    fields.Required("BtnModeD", _btnModeD);
    fields.Required("GoRaceGM", _goRaceGM);
    fields.Required("BtnToPreLv", _btnToPreLv);
    fields.Required("BtnSwitchCamera", _btnSwitchCamera);
    fields.Required("BtnSwitchCameraTxt", _btnSwitchCameraTxt);
    fields.Required("BtnSwitchTestGroup", _btnSwitchTestGroup);
    fields.Required("BtnSwitchTestGroupTxt", _btnSwitchTestGroupTxt);
    fields.Required("GoCombatGM", _goCombatGM);
    fields.Required("BtnKillPlayer", _btnKillPlayer);
    fields.Required("BtnKillAI", _btnKillAI);
    fields.Required("BtnChangeCamera", _btnChangeCamera);
    fields.Required("BtnResetPartLv", _btnResetPartLv);
}

void SetGMForm::OnInit(const std::any& userData) {
    FormBase::OnInit(userData);
    // Listeners are attached here and not in `OnOpen`, where another opening would attach them a
    // second time and one tap would act twice.
    InitGM();
}

void SetGMForm::OnOpen(const std::any& userData) {
    FormBase::OnOpen(userData);
    // Exactly one of the two groups is active, and only its texts are filled in, so the race
    // record is not read for a fight.
    _goRaceGM->SetActive(InRace());
    _goCombatGM->SetActive(!InRace());
    if (InRace())
        ShowRace();
    else
        ShowCombat();
    // A snapshot taken at opening: the text does not follow later changes of the flags.
    txtSDKState->SetText(ReadinessFlags(*GameLuncherEntry::Ad));
}

void SetGMForm::InitGM() {
    _btnAllGlod->Clicked.Listen(*this, [] { GameLuncherEntry::UserUniversal->AddGoldCoin(GoldPerTap); });
    _btnLanguageEngish->Clicked.Listen(*this, [] { PresetLanguage(Language::English); });
    _btnLanguageVietnamese->Clicked.Listen(*this, [] { PresetLanguage(Language::Vietnamese); });
    _btnLanguagePortuguese->Clicked.Listen(*this, [] { PresetLanguage(Language::PortuguesePortugal); });
    // Set once here. The language buttons store a preset and leave `CurrentLanguage` alone, so
    // this text stays right after a tap.
    _nowLanguageTxt->SetText(std::string(LanguageName(GameLuncherEntry::Localization->CurrentLanguage)));
    _btnClose->Clicked.Listen(*this, [this] { Close(); });
    inputField->EditEnded.Listen(*this, [this](const std::string& text) { OnLevelTyped(text); });
    _btnToLv->Clicked.Listen(*this, [this] { OnClickBtnGoToLevel(); });
    _btnModeA->Clicked.Listen(*this, [] { ChooseModeGroup(ABTestGroupTypeEnum::A); });
    _btnModeB->Clicked.Listen(*this, [] { ChooseModeGroup(ABTestGroupTypeEnum::B); });
    _btnModeC->Clicked.Listen(*this, [] { ChooseModeGroup(ABTestGroupTypeEnum::C); });
    _btnModeD->Clicked.Listen(*this, [] { ChooseModeGroup(ABTestGroupTypeEnum::D); });
    InitRace();
    InitCombat();
}

void SetGMForm::InitRace() {
    _btnToPreLv->Clicked.Listen(*this, [] {
        // Without a running race there is no level to step back from, and the record may not be
        // loaded yet.
        if (!RaceFlow()) return;
        // From level 5 this goes to 4; from level 1 it gives 0, which is reported as a wrong
        // level.
        const int previous = GameLuncherEntry::UserRacing->GetUILevelId() - 1;
        if (previous < 1) return GMShowDialog(BadLevel);
        GoToRaceLevel(previous);
    });
    _btnSwitchCamera->Clicked.Listen(*this, [this] {
        // The asset may be null. The label is refreshed either way and then reads as if the CPI
        // camera were off.
        if (const auto views = VyRace::CameraSetting::SettingAsset()) views->TogglCameraSetting();
        ShowRaceSwitches();
    });
    _btnSwitchTestGroup->Clicked.Listen(*this, [this] {
        constexpr int GroupCount = 3;
        ABTestManager& tests = ABTestManager::Instance();
        // Steps through the groups numbered 0, 1 and 2 and wraps round: from 2, (2 + 1) % 3 gives
        // 0.
        const int next = (static_cast<int>(tests.GetAdIntervalGroupType()) + 1) % GroupCount;
        tests.SwitchAdIntervalGroupType(static_cast<ABTestGroupTypeEnum>(next));
        ShowRaceSwitches();
    });
}

void SetGMForm::InitCombat() {
    _btnKillPlayer->Clicked.Listen(*this, [] { KillCar(true); });
    _btnKillAI->Clicked.Listen(*this, [] { KillCar(false); });
    // The tap only switches this on; no control of the panel switches it off again.
    _btnChangeCamera->Clicked.Listen(*this, [] { Combat::CombatLevelMgr::Instance().IsGmCamera = true; });
    _btnResetPartLv->Clicked.Listen(*this, ResetPartLevels);
}

void SetGMForm::ShowRace() {
    inputField->SetText(std::to_string(GameLuncherEntry::UserRacing->GetUILevelId()));
    ShowRaceSwitches();
}

void SetGMForm::ShowCombat() { inputField->SetText(std::to_string(GameLuncherEntry::UserCombat->Data.CurLv)); }

void SetGMForm::ShowRaceSwitches() {
    const auto views = VyRace::CameraSetting::SettingAsset();
    // The label names the camera that the next tap leads to, not the one in use.
    _btnSwitchCameraTxt->SetText(views && views->cPI ? "To No CPI Camera" : "To CPI Camera");
    _btnSwitchTestGroupTxt->SetText(fmt::format("Test={}", EnumName(ABTestManager::Instance().GetAdIntervalGroupType())));
}

void SetGMForm::OnLevelTyped(const std::string& text) {
    const char* end = text.data() + text.size();
    // The whole text must be a number. "12" is taken; "12a" stores 12 but stops before the end; an
    // empty text or one too large for an int gives an error and leaves the old value in place.
    const auto [stop, error] = std::from_chars(text.data(), end, gmGotoLv);
    if (error == std::errc() && stop == end) return;
    // Needed in each refused case, or the button would go to the 12 of "12a" or to a level typed
    // earlier.
    gmGotoLv = 0;
    GMShowDialog(BadLevel);
}

void SetGMForm::OnClickBtnGoToLevel() {
    // Catches a level never typed, one that was refused, and a negative number, which
    // `OnLevelTyped` lets through.
    if (gmGotoLv <= 0)
        GMShowDialog(BadLevel);
    else if (InRace())
        GoToRaceLevel(gmGotoLv);
    else
        GoToCombatLevel(gmGotoLv);
}

void SetGMForm::GMShowDialog(const std::string& content) {
    UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::DialogForm, ToastDialogData{.Content = content});
}

}  // namespace rt
