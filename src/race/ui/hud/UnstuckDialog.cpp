/*
 * Offers to free a stuck car: a trapped event slides the dialog in, a countdown starts once it has
 * arrived, and a tap or the end of the countdown moves the car. _isOpen guards the whole path, so
 * repeated events and a tap near the end of the countdown take effect once. _mover holds the slide
 * and unstuckAnimSeq the countdown, and closing has to stop both.
 */
#include "race/ui/hud/UnstuckDialog.h"

#include "engine/input/Input.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/event/EventComponent.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/builder/car/CarTrappedDetection.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/GameProgressMgr.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

constexpr float SlideSeconds = 0.8f;
constexpr float CountdownSeconds = 2;
/// The button presses itself: scales, and the seconds to each.
constexpr std::pair<float, float> Pulse[] = {{0.9f, 0.1f}, {1.1f, 0.2f}, {1, 0.1f}};

// Null while there is no player data or no car, so callers test the result.
CarBuilderEntity* PlayerCar() {
    const auto& player = GameProgressMgr::Instance().PlayerDataInGame;
    return player ? player->Entity.Get() : nullptr;
}

}  // namespace

void UnstuckDialog::Describe(Fields& fields) {
    fields.Required("UnstuckButton", _unstuckBtn);
    fields.Required("Countdown", imgUnstuckBg);
    fields.Required("Label", txtUnstuck);
    fields("ShowWidth", showWidth);
}

RectTransform& UnstuckDialog::Frame() const { return GetNode().GetOrAdd<RectTransform>(); }

void UnstuckDialog::OnCreate() {
    _carTrapped = GameLuncherEntry::Event->Subscribe<CarTrappedEventArgs>(
        [this](const auto& event) { StaticCarTrappedDetectionOnStaticCarTrappedEvent(event.IsTrapped); });
    _unstuckBtn->Clicked.Listen(*this, [this] {
        imgUnstuckBg->GetNode().SetActive(false);
        SetNewPos(false);
    });
}

// Starts at the hidden end of the slide: with a width of 210 that is x = -210, and Show moves it
// to 210.
void UnstuckDialog::OnEnable() { Frame().SetAnchoredPosition({-showWidth, Frame().AnchoredPosition().y}); }

void UnstuckDialog::OnDisable() {
    // Cleared here because the slide and countdown are stopped without Dismiss; left set, it would
    // make the next Show return at once.
    _isOpen = false;
    _mover.Kill();
    unstuckAnimSeq.Kill();
}

void UnstuckDialog::OnUpdate() {
    // The key stands for the car's own finding that it is stuck, so it asks what that asks.
    if (Input::WasKeyPressed("U") && GameProgressMgr::Instance().GameCompetitionState() == GameCompetitionStateEnum::InTheRace)
        StaticCarTrappedDetectionOnStaticCarTrappedEvent(true);
}

void UnstuckDialog::StaticCarTrappedDetectionOnStaticCarTrappedEvent(bool isTrapped) {
    CarBuilderEntity* car = PlayerCar();
    // A safe position of exactly zero is taken to mean that there is none.
    if (car && car->GetNearnestSafeposition() != Vec3(0)) isTrapped ? Show() : Dismiss();
}

void UnstuckDialog::Show() {
    // The exchange lets only the first of several trapped events through, so the others neither
    // restart the countdown nor log another foul. IsLive comes first so that a refused call leaves
    // _isOpen unchanged.
    if (!IsLive() || std::exchange(_isOpen, true)) return;
    AnalyticsLog::game_foul();
    imgUnstuckBg->GetNode().SetActive(true);
    imgUnstuckBg->FillAmount = 1;
    UniversalUIExtension::SetLocalText(*txtUnstuck, "YES!");
    Slide(showWidth);
    // The countdown hangs on this slide, and Dismiss replaces the slide, so closing the dialog on
    // its way in never starts a countdown.
    _mover.OnComplete([this] { StartAutoUnstuck(); });
}

void UnstuckDialog::Dismiss() {
    if (!std::exchange(_isOpen, false)) return;
    unstuckAnimSeq.Kill();
    Slide(-showWidth);
}

void UnstuckDialog::Slide(float toX) {
    _mover.Kill();
    _mover = Frame().TweenAnchoredX(toX, SlideSeconds);
}

void UnstuckDialog::StartAutoUnstuck() {
    const Sequence countdown(*this);
    countdown.Append(imgUnstuckBg->TweenFillAmount(0, CountdownSeconds).Ease(Easing::Linear));
    for (const auto& [scale, seconds] : Pulse) countdown.Append(_unstuckBtn->GetNode().TweenScale(scale, seconds));
    // Two seconds of emptying and 0.4 of pulsing pass before this runs, about 3.2 seconds after
    // Show with the slide included.
    unstuckAnimSeq = countdown.OnComplete([this] { SetNewPos(true); });
}

void UnstuckDialog::SetNewPos(bool isAuto) {
    if (!_isOpen) return;
    // Closing comes before the car is looked up, so the dialog goes away even if the car no longer
    // exists.
    Dismiss();
    CarBuilderEntity* car = PlayerCar();
    if (!car) return;
    car->MoveToNearestSafePoint();
    AnalyticsLog::game_revive(true, isAuto);
}

}  // namespace rt::VyRace
