#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "shell/records/MatchCountryPlayerSo.h"
#include "shell/ui/FormBase.h"

namespace rt {

class Button;
class ScrollView;
class SettingStateView;
class TextInput;

/// Switches music, sound and vibration, and edits the profile that the match screens show.
class SettingForm final : public FormBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    /// Drops whatever else listens to the name, the two sexes and the testers' button.
    void ClearListener();
    void InitToggle();
    void MusicToggle();
    void SoundToggled();
    void VibrateToggled();
    static void OnRoleNameEndEditor(const std::string& inputName);
    void OnSwitchSexBoy() { OnSwitchSex(false); }
    void OnSwitchSexGirl() { OnSwitchSex(true); }
    void OnSwitchSex(bool isGirl);
    void FillCountries(const MatchCountryPlayerSo& roster);
    void OnSwitchRegion(Node& clickRegion, RegionEnum region);
    void CloseClick();

    Handle<Button> _closeBtn;
    Handle<SettingStateView> _bgmViewCtrl;
    Handle<SettingStateView> _soundViewCtrl;
    Handle<SettingStateView> _shockViewCtrl;
    Handle<TextInput> _roleNameInput;
    Handle<Button> _btnSexBoy;  ///< each has a child "state" that marks it as chosen
    Handle<Button> _btnSexGirl;
    Handle<ScrollView> _countryScrollRect;
    Handle<Node> _countryScrollContent;  ///< its first child is the model of a country button, whose first child is its marker
    Handle<Button> mBtnGm;               ///< a testers' button that a template may carry; it is silenced, and does nothing

    Handle<Node> _regionMarker;  ///< the one that is showing, if any
    std::vector<Subscription> _countryClicks;
};

}  // namespace rt
