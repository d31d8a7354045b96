/*
 * Plays the countdown signs one by one, each dropping from the upper part of the screen to the
 * centre line with its own sound. OnOpen hides and raises the signs, so it has to run before
 * StartDisplayCd, whose tweens start from wherever the signs are. ShowOnly keeps at most the
 * current sign visible.
 */
#include "combat/ui/fight/CombatFightPrepareForm.h"

#include "engine/core/runtime/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "shell/GameLuncherEntry.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt::Combat {
namespace {

constexpr int DigitSound = 15, GoSound = 16;

}  // namespace

void CombatFightPrepareForm::Describe(Fields& fields) { fields.Required("DisplayCountDownGoArray", _displayCountDownGoArray); }

void CombatFightPrepareForm::OnOpen(const std::any& userData) {
    CombatFormBase::OnOpen(userData);
    ShowOnly(nullptr);
    for (const auto& sign : _displayCountDownGoArray) sign->SetLocalPosition({0, static_cast<int>(Screen::Size().y) / 2, 0});
}

void CombatFightPrepareForm::OnClose(bool isShutdown) {
    // An early close must end the sequence, or later signs would still appear and sound.
    _countdown.Kill();
    CombatFormBase::OnClose(isShutdown);
}

void CombatFightPrepareForm::StartDisplayCd(float showTime) {
    // The extra share is the time left over after the last sign: 4 signs in 5 seconds get 1 second
    // each, and the form closes after 4.
    const float step = showTime / static_cast<float>(_displayCountDownGoArray.size() + 1);
    const Sequence countdown(*this);
    for (const auto& sign : _displayCountDownGoArray) {
        const int sound = sign == _displayCountDownGoArray.back() ? GoSound : DigitSound;
        countdown.AppendCallback([this, sign, sound] {
            ShowOnly(sign.Get());
            UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, sound);
        });
        countdown.Append(sign->TweenLocalY(0, step));
    }
    _countdown = countdown.AppendCallback([this] { Close(); });
}

void CombatFightPrepareForm::ShowOnly(const Node* sign) {
    for (const auto& other : _displayCountDownGoArray) other->SetActive(other.Get() == sign);
}

}  // namespace rt::Combat
