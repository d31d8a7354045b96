#include "race/ui/hud/UnstuckDialog.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/event/EventComponent.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/builder/car/CarTrappedDetection.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/GameProgressMgr.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/VyButton.h"

namespace rt::VyRace {
namespace {

constexpr float SlideSeconds = 0.8f;
constexpr float CountdownSeconds = 2;
/// The button presses itself: scales, and the seconds to each.
constexpr std::pair<float, float> Pulse[] = {{0.9f, 0.1f}, {1.1f, 0.2f}, {1, 0.1f}};

CarBuilderEntity* PlayerCar() {
    const auto& player = GameProgressMgr::Instance().PlayerDataInGame;
    return player ? player->Entity.Get() : nullptr;
}

}  // namespace

void UnstuckDialog::Describe(Fields& fields) {
    fields.Required("UnstuckButton", _unstuckBtn);
    fields.Required("Countdown", _imgUnstuckBg);
    fields.Required("Label", _txtUnstuck);
    fields("ShowWidth", _showWidth);
}

RectTransform& UnstuckDialog::Frame() const { return GetNode().GetOrAdd<RectTransform>(); }

void UnstuckDialog::OnCreate() {
    _carTrapped = GameLuncherEntry::Event->Subscribe<CarTrappedEventArgs>([this](const auto& event) { OnCarTrapped(event.IsTrapped); });
    _unstuckBtn->Clicked.Listen(*this, [this] {
        _imgUnstuckBg->GetNode().SetActive(false);
        SetNewPos(false);
    });
}

void UnstuckDialog::OnEnable() { Frame().SetAnchoredPosition({-_showWidth, Frame().AnchoredPosition().y}); }

void UnstuckDialog::OnDisable() {
    _isOpen = false;
    _mover.Kill();
    _unstuckAnimSeq.Kill();
}

void UnstuckDialog::OnUpdate() {
    if (Input::WasKeyPressed("U")) Show();
}

void UnstuckDialog::OnCarTrapped(bool isTrapped) {
    CarBuilderEntity* car = PlayerCar();
    if (car && car->GetNearnestSafeposition() != Vec3(0)) isTrapped ? Show() : Dismiss();
}

void UnstuckDialog::Show() {
    if (!IsLive() || std::exchange(_isOpen, true)) return;
    AnalyticsLog::game_foul();
    _imgUnstuckBg->GetNode().SetActive(true);
    _imgUnstuckBg->FillAmount = 1;
    UniversalUIExtension::SetLocalText(*_txtUnstuck, "YES!");
    Slide(_showWidth);
    _mover.OnComplete([this] { StartAutoUnstuck(); });
}

void UnstuckDialog::Dismiss() {
    if (!std::exchange(_isOpen, false)) return;
    _unstuckAnimSeq.Kill();
    Slide(-_showWidth);
}

void UnstuckDialog::Slide(float toX) {
    _mover.Kill();
    _mover = Frame().TweenAnchoredX(toX, SlideSeconds);
}

void UnstuckDialog::StartAutoUnstuck() {
    const Sequence countdown(*this);
    countdown.Append(_imgUnstuckBg->TweenFillAmount(0, CountdownSeconds).Ease(Easing::Linear));
    for (const auto& [scale, seconds] : Pulse) countdown.Append(_unstuckBtn->GetNode().TweenScale(scale, seconds));
    _unstuckAnimSeq = countdown.OnComplete([this] { SetNewPos(true); });
}

void UnstuckDialog::SetNewPos(bool isAuto) {
    if (!_isOpen) return;
    Dismiss();
    CarBuilderEntity* car = PlayerCar();
    if (!car) return;
    car->MoveToNearestSafePoint();
    AnalyticsLog::game_revive(true, isAuto);
}

}  // namespace rt::VyRace
