#include "shell/forms/ClaimForm.h"

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt {

void ClaimForm::Describe(Fields& fields) {
    fields.Required("TxtTitle", _txtTitle);
    fields.Required("ImgIcon", _imgIcon);
    fields.Required("TxtDesc", _txtDesc);
    fields.Required("BtnSure", _btnSure);
}

void ClaimForm::OnInit(const std::any& userData) {
    FormBase::OnInit(userData);
    _btnSure->Clicked.Listen(*this, [this] { OnClickBtnSure(); });
}

void ClaimForm::OnOpen(const std::any& userData) {
    FormBase::OnOpen(userData);
    if (const auto* items = std::any_cast<std::vector<ClaimData>>(&userData)) _cachedDataArray = *items;
    if (_cachedDataArray.empty()) return Close();
    _showIndex = 0;
    ShowDetail();
}

void ClaimForm::OnClose(bool) { _cachedDataArray.clear(); }

void ClaimForm::ShowDetail() {
    const ClaimData& item = _cachedDataArray[_showIndex];
    if (item.sprite) {
        _imgIcon->OverrideSprite = item.sprite;
    } else if (!item.atlasName.empty()) {
        UniversalUIExtension::SetOverSprite(*_imgIcon, item.atlasName, item.spriteName);
    }
    if (!item.title.empty()) _txtTitle->SetText(item.title);
    _txtDesc->SetText(item.desc);
}

void ClaimForm::OnClickBtnSure() {
    if (IsClosing()) return;
    // A copy, since the action may close the form and with it the list.
    if (const std::function<void()> action = _cachedDataArray[_showIndex].afterClickAction) action();
    if (++_showIndex < _cachedDataArray.size()) return ShowDetail();
    Close();
}

}  // namespace rt
