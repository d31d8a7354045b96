/*
 * Handles the tap on a tab and draws its selected look and new mark. A tapped item selects itself
 * and emits its event; the group listening to it then deselects the others.
 */
#include "race/ui/build/TabBarItem.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Graphic.h"
#include "race/ui/guide/GameGuideCtrl.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/NativeComponent.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/ui/controls/VyUISettings.h"

namespace rt::VyRace {
namespace {

constexpr float CrossFadeSeconds = 0.1f;

void CrossFade(const Handle<Graphic>& graphic, bool visible) {
    if (!graphic) return;
    // Without this, a fade still running the other way would fight the new one for the alpha.
    Tween::KillAll(*graphic);
    graphic->TweenAlpha(visible ? 1 : 0, CrossFadeSeconds).Unscaled();
}

}  // namespace

void TabBarItem::SetSelect(bool select) {
    _seleceted = select;
    PlayEffect(select);
}

void TabBarItem::OnPointerClick(const PointerEvent&) {
    // Has to come before SetSelect, which overwrites the flag: tapping the selected tab again, or
    // tapping during the guide, brings no advertisement.
    if (!_seleceted && !GameGuideCtrl::Instance().IsInGuiding()) GameLuncherEntry::Ad->ShowInterstitial("切换大类型");
    SetSelect(true);
    TabBarItemSelectChangeEvent.Emit();
    UniversalSoundExtension::PlayUISound(*GameLuncherEntry::Sound, VyUISettings::DefaultSoundIdOfClicking());
    GameLuncherEntry::Native->VibratClick();
}

void BlockTabBarItem::OnCreate() {
    TabBarItem::OnCreate();
    if (_newTip) _anim = RotateAndScaleAnim(_newTip->GetNode());
}

void BlockTabBarItem::OnDisable() {
    TabBarItem::OnDisable();
    _anim.Stop();
}

void BlockTabBarItem::PlayEffect(bool select) {
    // Both looks lie on top of each other, and opposite fades turn one into the other.
    CrossFade(_bgSelect, select);
    CrossFade(_iconSelect, select);
    CrossFade(_bgUnSelect, !select);
    CrossFade(_iconUnSelect, !select);
}

void BlockTabBarItem::ActiveNewTip(bool active) {
    // The mark is hidden by its opacity, so its node stays active.
    if (_newTip) _newTip->Opacity = active ? 1 : 0;
    if (active) return _anim.Play();
    _anim.Stop();
}

void BlockTabBarItem::Describe(Fields& fields) {
    TabBarItem::Describe(fields);
    fields("Selected", _bgSelect);
    fields("Unselected", _bgUnSelect);
    fields("IconSelected", _iconSelect);
    fields("IconUnselected", _iconUnSelect);
    fields("NewTip", _newTip);
}

}  // namespace rt::VyRace
