/*
 * Holds a message dialog and two forms that close on a button. The dialog does not close anything
 * itself: its OK button raises CloseEvent, and ToastDialogForm answers by closing.
 * UnlockSystemForm listens to its button directly.
 */
#include "race/ui/common/SimpleForms.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/ToastDialogData.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {

void TipDialog::OnCreate() {
    if (_okBtn) _okBtn->Clicked.Listen(*this, [this] { OkClick(); });
}

void TipDialog::Show(std::string title, std::string content) {
    // The title is tested before it is moved into the label, after which its content is
    // unspecified.
    if (_banner) _banner->SetActive(!title.empty());
    if (_titleLabel) _titleLabel->SetText(std::move(title));
    if (_contentLabel) _contentLabel->SetText(std::move(content));
}

void TipDialog::Describe(Fields& fields) {
    fields("Title", _titleLabel);
    fields("Content", _contentLabel);
    fields("Banner", _banner);
    fields("OkButton", _okBtn);
}

void ToastDialogForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    _dialog = FindInChildren<TipDialog>();
    if (_dialog) _dialog->CloseEvent.Listen(*this, [this] { DialogOnCloseEvent(); });
}

void ToastDialogForm::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    // The pointer form of any_cast gives null for other user data, so the dialog then shows empty
    // texts and no banner.
    const auto* data = std::any_cast<ToastDialogData>(&userData);
    if (_dialog) _dialog->Show(data ? data->Title : "", data ? data->Content : "");
}

void UnlockSystemForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    FindComponents("OkButton", btnSure);
    if (btnSure) btnSure->Clicked.Listen(*this, [this] { OnClickBtnSure(); });
}

}  // namespace rt::VyRace
