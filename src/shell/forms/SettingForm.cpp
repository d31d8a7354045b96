/*
 * Edits the player's name, sex and country and the music, sound and vibration switches. Opening
 * fills the controls from the stored values; after that each edit is passed on at once, and the
 * switches are redrawn by reading their state back. Closing ends a pending name edit and then has
 * the record stored. Country cells are reused at later openings, so their clicks are dropped and
 * subscribed anew each time.
 */
#include "shell/forms/SettingForm.h"

#include "engine/core/text/EnumName.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/graphics/Image.h"
#include "framework/data/SettingComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/forms/SettingStateView.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/services/NativeComponent.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt {

namespace {

using Sounds = UniversalSoundExtension;

// Both count as unmuted until the setting exists.
bool IsMusicMuted() { return GameLuncherEntry::Setting->GetBool("Setting.MusicMuted", false); }
bool IsSoundMuted() { return GameLuncherEntry::Setting->GetBool("Setting.SoundMuted", false); }

/// The scroll position, 0 to 1, that brings one of `count` countries into view.
float ScrollPositionOf(int index, int count) {
    constexpr int AtEitherEnd = 3;
    constexpr float Lead = 1.5f;
    // The first three entries scroll to the start, the last three to the end. Between them a lead
    // of 1.5 entries is kept: index 10 of 20 gives (10 - 1.5) / 20 = 0.425. An empty list comes
    // with index 0 and returns here, before the division.
    if (index < AtEitherEnd) return 0;
    if (index >= count - AtEitherEnd) return 1;
    return (static_cast<float>(index) - Lead) / static_cast<float>(count);
}

}  // namespace

void SettingForm::Describe(Fields& fields) {
    fields.Required("CloseBtn", _closeBtn);
    fields.Required("BgmViewCtrl", _bgmViewCtrl);
    fields.Required("SoundViewCtrl", _soundViewCtrl);
    fields.Required("ShockViewCtrl", _shockViewCtrl);
    fields.Required("RoleNameInput", _roleNameInput);
    fields.Required("BtnSexBoy", _btnSexBoy);
    fields.Required("BtnSexGirl", _btnSexGirl);
    fields.Required("CountryScrollRect", _countryScrollRect);
    fields.Required("CountryScrollContent", _countryScrollContent);
    fields("BtnGm", mBtnGm);
}

void SettingForm::OnInit(const std::any& userData) {
    // Listeners from an earlier init would otherwise fire beside the new ones.
    ClearListener();
    FormBase::OnInit(userData);
    _closeBtn->Clicked.Listen(*this, [this] { CloseClick(); });
    _bgmViewCtrl->OnClickBtnAction = [this] { MusicToggle(); };
    _soundViewCtrl->OnClickBtnAction = [this] { SoundToggled(); };
    _shockViewCtrl->OnClickBtnAction = [this] { VibrateToggled(); };
    _roleNameInput->EditEnded.Listen(*this, OnRoleNameEndEditor);
    _btnSexBoy->Clicked.Listen(*this, [this] { OnSwitchSexBoy(); });
    _btnSexGirl->Clicked.Listen(*this, [this] { OnSwitchSexGirl(); });
}

void SettingForm::OnOpen(const std::any& userData) {
    FormBase::OnOpen(userData);
    InitToggle();
    const UniversalUserComponent& user = *GameLuncherEntry::UserUniversal;
    if (!user.PlayerName().empty()) _roleNameInput->SetText(user.PlayerName());
    // 0 is a boy, anything else a girl; the call also writes the value back as 0 or 1.
    OnSwitchSex(user.PlayerSex() != 0);
    if (const auto roster = user.MatchPlayerData()) FillCountries(*roster);
}

// The record is read again at a mode switch, so however the form closes, its edits are stored now.
void SettingForm::OnClose(bool) {
    // Must come first: a name still being typed reaches the record through `EditEnded`, and only
    // then is the record stored.
    _roleNameInput->EndEdit();
    GameLuncherEntry::UserUniversal->PickArchiveData();
}

void SettingForm::ClearListener() {
    _roleNameInput->EditEnded.Clear();
    for (const Handle<Button>& button : {_btnSexBoy, _btnSexGirl, mBtnGm}) {
        // `mBtnGm` is the one optional field among the three, so its handle may be empty.
        if (button) button->Clicked.Clear();
    }
}

void SettingForm::InitToggle() {
    // The views take whether a thing is on, the settings say whether it is off.
    _bgmViewCtrl->SetState(!IsMusicMuted());
    _soundViewCtrl->SetState(!IsSoundMuted());
    _shockViewCtrl->SetState(!GameLuncherEntry::Native->IsVibrateTurnOff());
}

void SettingForm::MusicToggle() {
    Sounds::Mute(*GameLuncherEntry::Sound, Sounds::MusicGroup, !IsMusicMuted());
    InitToggle();
}

void SettingForm::SoundToggled() {
    // Read once, so that the three groups get the same value even if muting the first changes the
    // setting.
    const bool mute = !IsSoundMuted();
    for (const std::string_view group : {Sounds::CarEngineGroup, Sounds::SoundGroupName, Sounds::UISoundGroup}) {
        Sounds::Mute(*GameLuncherEntry::Sound, group, mute);
    }
    InitToggle();
}

void SettingForm::VibrateToggled() {
    GameLuncherEntry::Native->TurnVirbrate(!GameLuncherEntry::Native->IsVibrateTurnOff());
    InitToggle();
}

void SettingForm::OnRoleNameEndEditor(const std::string& inputName) { GameLuncherEntry::UserUniversal->SetPlayerName(inputName); }

void SettingForm::OnSwitchSex(bool isGirl) {
    if (Node* state = _btnSexBoy->GetNode().Find("state")) state->SetActive(!isGirl);
    if (Node* state = _btnSexGirl->GetNode().Find("state")) state->SetActive(isGirl);
    GameLuncherEntry::UserUniversal->SetPlayerSex(isGirl ? 1 : 0);
}

void SettingForm::FillCountries(const MatchCountryPlayerSo& roster) {
    Node& content = *_countryScrollContent;
    // The content must start with at least one cell: it is the pattern for the others, with a
    // `Button` on it and the marker as its first child.
    const int count = static_cast<int>(roster.countryList.size());
    while (content.ChildCount() < count) content.Child(0)->Clone(&content);

    // Ends the subscriptions of the previous opening; a reused cell would otherwise answer a click
    // twice.
    _countryClicks.clear();
    int marked = 0;
    for (int index = 0; index < count; ++index) {
        const MatchCountryPlayerData& entry = roster.countryList[index];
        Node& cell = *content.Child(index);
        Button& button = *cell.Get<Button>();
        cell.SetName(EnumName(entry.country));
        cell.Child(0)->SetActive(false);
        button.TargetImage()->SourceSprite = entry.nationalFlgSprite;
        _countryClicks.push_back(button.Clicked.Subscribe([this, &cell, region = entry.country] { OnSwitchRegion(cell, region); }));
        // Only the player's own country goes on to be marked; if none matches, the list scrolls to
        // its start.
        if (entry.country != GameLuncherEntry::UserUniversal->PlayerCountry()) continue;
        OnSwitchRegion(cell, entry.country);
        marked = index;
    }
    Ui::Layout();  // the list must have its length before it can be scrolled
    _countryScrollRect->SetHorizontalNormalizedPosition(ScrollPositionOf(marked, count));
}

void SettingForm::OnSwitchRegion(Node& clickRegion, RegionEnum region) {
    // Hiding comes first, so that picking the marked country again leaves its marker on.
    if (_regionMarker) _regionMarker->SetActive(false);
    _regionMarker = clickRegion.Child(0);
    _regionMarker->SetActive(true);
    GameLuncherEntry::UserUniversal->SetPlayerCountry(region);
}

void SettingForm::CloseClick() {
    Close();
    // Not part of `OnClose`, so closing the form by other means does not run this save. It is
    // skipped when the race mode is not found.
    if (GameMode* race = GameMode::Find(GameContentTypeEnum::Race)) race->SaveRecord();
}

}  // namespace rt
