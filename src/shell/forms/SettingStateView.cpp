#include "shell/forms/SettingStateView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"

namespace rt {

void SettingStateView::Describe(Fields& fields) {
    fields("BtnOnSprite", _btnOnSprite);
    fields("BtnOffSprite", _btnOffSprite);
    fields("IconOnSprite", _iconOnSprite);
    fields("IconOffSprite", _iconOffSprite);
    fields.Required("BtnState", _btnState);
    fields.Required("SettingIcon", _settingIcon);
}

void SettingStateView::OnCreate() {
    _btnState->Clicked.Listen(*this, [this] {
        if (OnClickBtnAction) OnClickBtnAction();
    });
}

void SettingStateView::SetState(bool isOn) {
    _nowState = isOn;
    _settingIcon->OverrideSprite = isOn ? _iconOnSprite : _iconOffSprite;
    if (Image* face = _btnState->TargetImage()) face->OverrideSprite = isOn ? _btnOnSprite : _btnOffSprite;
}

}  // namespace rt
