/*
 * Shows a list of rewards one at a time: opening copies the list and shows the first, and each
 * press of the button runs that item's action and moves on, until the list runs out and the form
 * closes.
 */
#include "shell/forms/ClaimForm.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt {

void ClaimForm::Describe(Fields& fields) {
    fields.Required("TxtTitle", mTxtTitle);
    fields.Required("ImgIcon", mImgIcon);
    fields.Required("TxtDesc", mTxtDesc);
    fields.Required("BtnSure", mBtnSure);
}

void ClaimForm::OnInit(const std::any& userData) {
    FormBase::OnInit(userData);
    mBtnSure->Clicked.Listen(*this, [this] { OnClickBtnSure(); });
}

void ClaimForm::OnOpen(const std::any& userData) {
    FormBase::OnOpen(userData);
    if (const auto* items = std::any_cast<std::vector<ClaimData>>(&userData)) cachedDataArray = *items;
    // Data of another type leaves the list as `OnClose` cleared it, so that closes the form too.
    if (cachedDataArray.empty()) return Close();
    showIndex = 0;
    ShowDetail();
}

void ClaimForm::OnClose(bool) { cachedDataArray.clear(); }

void ClaimForm::ShowDetail() {
    const ClaimData& item = cachedDataArray[showIndex];
    // With neither a sprite nor an atlas name, the icon on show is left alone.
    if (item.sprite) {
        mImgIcon->OverrideSprite = item.sprite;
    } else if (!item.atlasName.empty()) {
        UniversalUIExtension::SetOverSprite(*mImgIcon, item.atlasName, item.spriteName);
    }
    if (!item.title.empty()) mTxtTitle->SetText(item.title);
    mTxtDesc->SetText(item.desc);
}

void ClaimForm::OnClickBtnSure() {
    // After the last item `showIndex` equals the list's size, so a press during closing would read
    // past its end.
    if (IsClosing()) return;
    // A copy, since the action may close the form and with it the list.
    if (const std::function<void()> action = cachedDataArray[showIndex].afterClickAction) action();
    if (++showIndex < cachedDataArray.size()) return ShowDetail();
    Close();
}

}  // namespace rt
