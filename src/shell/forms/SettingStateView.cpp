/*
 * Shows one setting as on or off by swapping the sprites of a button and its icon, and hands
 * clicks to whatever callback the owner has set. A click alone changes neither the picture nor the
 * remembered state: both move only through SetState.
 */
#include "shell/forms/SettingStateView.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"

namespace rt {

void SettingStateView::Describe(Fields& fields) {
    fields("BtnOnSprite", btnOnSprite);
    fields("BtnOffSprite", btnOffSprite);
    fields("IconOnSprite", iconOnSprite);
    fields("IconOffSprite", iconOffSprite);
    fields.Required("BtnState", btnState);
    fields.Required("SettingIcon", settingIcon);
}

void SettingStateView::OnCreate() {
    btnState->Clicked.Listen(*this, [this] { OnClickToggle(); });
}

void SettingStateView::OnClickToggle() const {
    if (OnClickBtnAction) OnClickBtnAction();
}

void SettingStateView::SetState(bool isOn) {
    nowState = isOn;
    settingIcon->OverrideSprite = isOn ? iconOnSprite : iconOffSprite;
    // The button may have no target image; then only the icon shows the state.
    if (Image* face = btnState->TargetImage()) face->OverrideSprite = isOn ? btnOnSprite : btnOffSprite;
}

}  // namespace rt
