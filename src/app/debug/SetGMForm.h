#pragma once

#include <string>

#include "shell/ui/FormBase.h"

namespace rt {

class Button;
class Text;
class TextInput;

/// The testers' panel: gold, language and level in either mode, and each mode's shortcuts. No button of the game opens it.
/// A control whose record or fight does not exist does nothing.
class SetGMForm final : public FormBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void InitGM();
    void InitRace();
    void InitCombat();
    void ShowRace();
    void ShowCombat();
    void ShowRaceSwitches();

    void OnLevelTyped(const std::string& text);
    void OnClickBtnGoToLevel();
    static void GMShowDialog(const std::string& content);

    Handle<Button> _btnAllGlod;
    Handle<Button> _btnLanguageEngish, _btnLanguageVietnamese, _btnLanguagePortuguese;
    Handle<Text> _nowLanguageTxt;
    Handle<Button> _btnClose;
    Handle<TextInput> inputField;
    Handle<Button> _btnToLv;
    Handle<Text> txtSDKState;
    Handle<Button> _btnModeA, _btnModeB, _btnModeC, _btnModeD;

    Handle<Node> _goRaceGM;
    Handle<Button> _btnToPreLv, _btnSwitchCamera, _btnSwitchTestGroup;
    Handle<Text> _btnSwitchCameraTxt, _btnSwitchTestGroupTxt;

    Handle<Node> _goCombatGM;
    Handle<Button> _btnKillPlayer, _btnKillAI, _btnChangeCamera, _btnResetPartLv;

    int gmGotoLv = 0;  ///< the level last typed; 0 when that was no number
};

}  // namespace rt
