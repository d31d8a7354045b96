/*
 * Gives a `Button` its feedback: the face shrinks on a press and rebounds on release, and a click
 * sounds and vibrates. `_pressed` links the pointer events, so that a release counts only after an
 * accepted press. `_scaleAnim` and `_autoClick` hold what is running, and `EndPress` stops both,
 * whether the finger lifts or the button is disabled.
 */
#include "shell/ui/controls/VyButton.h"

#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/NativeComponent.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/ui/controls/VyUISettings.h"

namespace rt {

namespace {

constexpr float PressedScale = 0.9f;
constexpr float ReboundScale = 1.1f;
// Seconds.
constexpr float PressTime = 0.1f;
constexpr float ReboundTime = 0.2f;
constexpr float ReboundSettleTime = 0.1f;
constexpr float RepeatDelay = 0.3f;
constexpr float RepeatInterval = 0.1f;

constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
constexpr Color White{1, 1, 1, 1};

}  // namespace

void VyButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("ClickType", _clickType);
    fields("WillPlayClickScaleAnim", willPlayClickScaleAnim);
    fields("UseAutoClick", useAutoClick);
}

void VyButton::SetGray(bool isActivate) {
    // Overwrites the tints without remembering them, so a label with a colour of its own is white
    // after `SetGray(false)` and has to be tinted again.
    for (Graphic* graphic : GetNode().FindAllInChildren<Graphic>()) graphic->Tint = isActivate ? Gray : White;
}

void VyButton::OnPointerDown(const PointerEvent&) {
    // While one finger holds the button, another cannot restart the animation or start a second
    // repeat.
    if (!IsInteractable() || _pressed) return;
    _pressed = true;
    PlayClickScaleAnim(Operation::Press);
    if (useAutoClick) _autoClick = StartRoutine(StartAutoClick());
}

void VyButton::OnPointerUp(const PointerEvent&) {
    if (!_pressed) return;
    // Comes before the rebound, because it kills whatever `_scaleAnim` holds.
    EndPress();
    PlayClickScaleAnim(Operation::Release);
}

void VyButton::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable()) return;
    Button::OnPointerClick(event);
    Vibrate();
    PlaySound();
}

void VyButton::OnSubmit() {
    Button::OnSubmit();
    PlaySound();
    Vibrate();
}

void VyButton::PlayClickScaleAnim(Operation operationType) {
    Node* face = ScaledFace();
    if (!face) return;
    // A press can land while the last rebound still plays; two tweens on one scale would work
    // against each other.
    _scaleAnim.Kill();
    if (operationType == Operation::Press) {
        _scaleAnim = face->TweenScale(Vec3(PressedScale), PressTime);
    } else {
        // The rebound takes 0.3 s in all: 0.2 s to reach 1.1, then 0.1 s to settle at 1.
        _scaleAnim =
            Sequence(*this).Append(face->TweenScale(Vec3(ReboundScale), ReboundTime)).Append(face->TweenScale(Vec3(1), ReboundSettleTime));
    }
}

void VyButton::OnDisable() {
    // Looks for the face first, since `EndPress` clears what the test reads. Without the reset
    // below, a button disabled in mid-press would come back shrunken.
    Node* face = _pressed || _scaleAnim.IsPlaying() ? ScaledFace() : nullptr;
    EndPress();
    if (face) face->SetLocalScale(Vec3(1));
}

void VyButton::EndPress() {
    _pressed = false;
    _scaleAnim.Kill();
    _autoClick.Stop();
}

// Null when the scaling is turned off or there is no target image; callers then leave the scale
// alone.
Node* VyButton::ScaledFace() const {
    const Image* image = willPlayClickScaleAnim ? TargetImage() : nullptr;
    return image ? &image->GetNode() : nullptr;
}

void VyButton::PlaySound() const {
    if (_clickType == ClickType::None) return;
    // Every type other than `None` and `Wrong` takes the ordinary click sound.
    const int id = _clickType == ClickType::Wrong ? VyUISettings::DefaultSoundIdOfClickWrong() : VyUISettings::DefaultSoundIdOfClicking();
    UniversalSoundExtension::PlayUISound(*GameLuncherEntry::Sound, id);
}

void VyButton::Vibrate() { GameLuncherEntry::Native->VibratClick(); }

// Emits `Clicked` directly, so repeats are silent and do not vibrate. A press shorter than 0.3 s
// is stopped during the first wait and emits nothing from here.
Routine VyButton::StartAutoClick() {
    co_await Wait(RepeatDelay);
    // Tested again after each wait, so a handler that makes the button not interactable ends the
    // repeat for this press.
    while (IsInteractable()) {
        Clicked.Emit();
        co_await Wait(RepeatInterval);
    }
}

}  // namespace rt
