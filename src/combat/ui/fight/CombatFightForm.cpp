/*
 * Turns presses on the fight screen into requests to the rest of the fight and shows the state of
 * the player's tool. Pedal presses go through Drive to CombatFightMgr, while a tool use is fired
 * as an event. OnOpen puts the pedals, wall tips and tool back to their starting state, because
 * OnClose may stop their animations midway. The tool alternates between ShowToolReady and UseTool,
 * with the cooldown tween as the lock between them.
 */
#include "combat/ui/fight/CombatFightForm.h"

#include "combat/CombatEvents.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/data/PartParams.h"
#include "combat/fight/CombatFightMgr.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "combat/flow/CombatLevelMgr.h"
#include "combat/ui/CarPartDisplay.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/event/EventComponent.h"
#include "sdk/native/NativeController.h"
#include "shell/GameLuncherEntry.h"
#include "shell/events/ShellEvents.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/SimpleButton.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::Combat {
namespace {

// A resting pedal stands at the larger scale and shrinks to the smaller one while pressed.
constexpr float mPedalScaleMinValue = 1, mPedalScaleMaxValue = 1.2f;
constexpr float PedalSeconds = 0.2f;
constexpr float EngineChangeSeconds = 1, EngineStopSeconds = 0.5f;

}  // namespace

void CombatFightForm::Describe(Fields& fields) {
    fields.Required("BtnReset", _btnReset);
    fields.Required("BtnLeftMove", _btnLeftMove);
    fields.Required("BtnRightMove", _btnRightMove);
    fields.Required("GOToolRect", _goToolRect);
    fields.Required("BtnUseTool", _btnUseTool);
    fields.Required("ImageToolCdBar", _imageToolCdBar);
    fields.Required("ImageToolIcon", _imageToolIcon);
    fields.Required("TextToolCount", _textToolCount);
    fields.Required("GOWallTipNormal", _goWallTipNormal);
    fields.Required("GOWallTipWarn", _goWallTipWarn);
    fields.Required("TextLevel", _textLevel);
}

void CombatFightForm::OnInit(const std::any& userData) {
    CombatFormBase::OnInit(userData);
    _btnReset->Clicked.Listen(*this, [] {
        UniversalSoundExtension::CloseCarEngine(*GameLuncherEntry::Sound, EngineStopSeconds);
        CombatGameCoreMgr::Instance().ExitFightScene(CombatGameCoreMgr::ExitSource::Reset);
    });
    BindPedal(*_btnLeftMove, -1);
    BindPedal(*_btnRightMove, 1);
    // This comes on top of the listener BindPedal has added, so one press both drives the car and
    // reports the tutorial step.
    _btnRightMove->OnClickDownEvent.Listen(*this,
                                           [] { GameLuncherEntry::Event->Fire(CompleteGameGuideStepMarkEventArgs{RightPedalMark}); });
    _btnUseTool->Clicked.Listen(*this, [this] { UseTool(); });
}

void CombatFightForm::OnOpen(const std::any& userData) {
    CombatFormBase::OnOpen(userData);
    _goWallTipNormal->SetActive(true);
    _goWallTipWarn->SetActive(false);
    if (const auto level = CombatLevelMgr::Instance().CurLevelDataTable()) StartRoutine(WarnOfWalls(level->BoundTrapShowAfterTime));
    UniversalUIExtension::SetLocalText(*_textLevel, "Code27", CombatUserComponent::Instance().Data.CurLv);
    // A pedal held during closing gets no release animation, since Drive returns early by then, so
    // the resting scale is set here outright.
    for (const auto& pedal : {_btnLeftMove, _btnRightMove}) pedal->GetNode().SetLocalScale(Vec3(mPedalScaleMaxValue));
    SetUpTool();
}

void CombatFightForm::OnClose(bool isShutdown) {
    // Without this, a wall warning still waiting from this opening could switch the tips during
    // the next one.
    StopAllRoutines();
    for (const auto& pedal : {_btnLeftMove, _btnRightMove}) pedal->GetNode().KillTweens();
    _toolCooldown.Kill();
    CombatFormBase::OnClose(isShutdown);
}

void CombatFightForm::BindPedal(SimpleButton& pedal, int direction) {
    pedal.OnClickDownEvent.Listen(*this, [this, &pedal, direction] { Drive(pedal, direction); });
    pedal.OnClickUpEvent.Listen(*this, [this, &pedal] { Drive(pedal, 0); });
}

// Handles press and release alike: -1 or 1 drives, shrinks the pedal and vibrates; 0 stops the
// force, restores the scale and sounds the engine as released.
void CombatFightForm::Drive(SimpleButton& pedal, int direction) {
    if (!IsOpen()) return;  // closing releases a held pedal, which must not start the engine again
    const bool isPressed = direction != 0;
    CombatFightMgr::Instance().OnRequestAddMoveForce(direction);
    if (isPressed) NativeController::PlayVibrate(VibrateType::Short);
    // A quick tap releases before the press tween has ended; killing it keeps two tweens from
    // pulling at the same scale.
    pedal.GetNode().KillTweens();
    pedal.GetNode().TweenScale(Vec3(isPressed ? mPedalScaleMinValue : mPedalScaleMaxValue), PedalSeconds);
    UniversalSoundExtension::PlayCarEngine(*GameLuncherEntry::Sound, isPressed, EngineChangeSeconds);
}

Routine CombatFightForm::WarnOfWalls(float afterSeconds) {
    co_await Wait(afterSeconds);
    _goWallTipNormal->SetActive(false);
    _goWallTipWarn->SetActive(true);
}

void CombatFightForm::SetUpTool() {
    // Cleared first so that a car without a tool shows none. A count above 0 thus implies that
    // mUsedToolConfig is set, which UseTool relies on.
    mToolCount = 0;
    mUsedToolConfig = CombatFightMgr::Instance().GetPlayerPartToolParams();
    if (mUsedToolConfig) {
        const ToolSettings tool = ToolSettings::From(mUsedToolConfig->ToolParams);
        mToolCount = tool.Uses;
        // The cooldown covers the tool's working time as well as its rest: a Duration of 3 and a
        // Rest of 5 lock the button for 8 seconds.
        mToolCdTime = tool.Duration + tool.Rest;
        CarPartDisplay::ShowIcon(*_imageToolIcon, *mUsedToolConfig);
    }
    ShowToolReady();
}

// Runs at opening and after each completed cooldown. After the last use the tool therefore stays
// on screen, showing 0, until its cooldown ends and this hides it.
void CombatFightForm::ShowToolReady() {
    _goToolRect->SetActive(mToolCount > 0);
    _textToolCount->SetText(std::to_string(mToolCount));
    _imageToolCdBar->FillAmount = 1;
}

void CombatFightForm::UseTool() {
    // The bar's tween doubles as the lock, so no separate flag is needed.
    if (_toolCooldown.IsPlaying() || mToolCount <= 0) return;
    _textToolCount->SetText(std::to_string(--mToolCount));
    _toolCooldown = _imageToolCdBar->TweenFillAmount(0, mToolCdTime).OnComplete([this] { ShowToolReady(); });
    GameLuncherEntry::Event->Fire(CombatRequsetUsePartToolEventArgs{true, mUsedToolConfig->ToolType, mUsedToolConfig->ToolParams});
}

}  // namespace rt::Combat
