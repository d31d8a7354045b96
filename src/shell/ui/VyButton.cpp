/*
 * Adds scaling, sound, vibration and repeating while held to the plain `Button`. A press sets
 * `_pressed`, shrinks the face and may start the repeat. Release and disabling both go through
 * `EndPress`, which undoes that state in one place; the release then plays a rebound, while
 * disabling resets the scale at once.
 */
#include "shell/ui/VyButton.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/NativeComponent.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/ui/VyUISettings.h"

namespace rt {

namespace {

// These are absolute local scales, so the face is taken to rest at 1.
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
    fields("WillPlayClickScaleAnim", _willPlayClickScaleAnim);
    fields("UseAutoClick", _useAutoClick);
}

void VyButton::SetGray(bool isActivate) {
    // The tint is replaced, not multiplied: leaving gray makes every graphic found white, whatever
    // colour it had before.
    for (Graphic* graphic : GetNode().FindAllInChildren<Graphic>()) graphic->Tint = isActivate ? Gray : White;
}

void VyButton::OnPointerDown(const PointerEvent&) {
    // A second finger during a press is ignored, so the animation and the repeat start once per
    // press.
    if (!IsInteractable() || _pressed) return;
    _pressed = true;
    if (Node* face = ScaledFace()) {
        _scaleAnim.Kill();
        _scaleAnim = face->TweenScale(Vec3(PressedScale), PressTime);
    }
    if (_useAutoClick) _autoClick = StartRoutine(AutoClick());
}

void VyButton::OnPointerUp(const PointerEvent&) {
    // A press that was refused, or that disabling has already ended, gets no rebound.
    if (!_pressed) return;
    EndPress();
    if (Node* face = ScaledFace()) {
        _scaleAnim =
            Sequence(*this).Append(face->TweenScale(Vec3(ReboundScale), ReboundTime)).Append(face->TweenScale(Vec3(1), ReboundSettleTime));
    }
}

void VyButton::OnPointerClick(const PointerEvent& event) {
    // Tested before the base is called, so that a button that is not interactable neither vibrates
    // nor sounds.
    if (!IsInteractable()) return;
    Button::OnPointerClick(event);
    GameLuncherEntry::Native->VibratClick();
    PlaySound();
}

void VyButton::OnSubmit() {
    Button::OnSubmit();
    PlaySound();
    GameLuncherEntry::Native->VibratClick();
}

void VyButton::OnDisable() {
    // Must be read before `EndPress`, which clears both conditions. A face at rest keeps the scale
    // it has.
    Node* face = _pressed || _scaleAnim.IsPlaying() ? ScaledFace() : nullptr;
    EndPress();
    if (face) face->SetLocalScale(Vec3(1));
}

void VyButton::EndPress() {
    _pressed = false;
    _scaleAnim.Kill();
    _autoClick.Stop();
}

Node* VyButton::ScaledFace() const {
    const Image* image = _willPlayClickScaleAnim ? TargetImage() : nullptr;
    return image ? &image->GetNode() : nullptr;
}

void VyButton::PlaySound() const {
    if (_clickType == ClickType::None) return;
    const int id = _clickType == ClickType::Wrong ? VyUISettings::DefaultSoundIdOfClickWrong() : VyUISettings::DefaultSoundIdOfClicking();
    UniversalSoundExtension::PlayUISound(*GameLuncherEntry::Sound, id);
}

Routine VyButton::AutoClick() {
    // Held for 0.55 s, the button emits at about 0.3, 0.4 and 0.5 s. These emissions bypass
    // `OnPointerClick`, and with it the sound and the vibration.
    co_await Wait(RepeatDelay);
    while (IsInteractable()) {
        Clicked.Emit();
        co_await Wait(RepeatInterval);
    }
}

}  // namespace rt
