/*
 * Hands the title and message from the user data to a child dialog, and closes when that dialog
 * raises CloseEvent.
 */
#include "race/ui/common/ToastDialogForm.h"

#include "race/ui/common/TipDialog.h"
#include "shell/ui/ToastDialogData.h"

namespace rt::VyRace {

void ToastDialogForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    _dialog = FindInChildren<TipDialog>();
    if (_dialog) _dialog->CloseEvent.Listen(*this, [this] { DialogOnCloseEvent(); });
}

void ToastDialogForm::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    // Null for user data of another type, which leaves both texts empty.
    const auto* data = std::any_cast<ToastDialogData>(&userData);
    if (_dialog) _dialog->Show(data ? data->Title : "", data ? data->Content : "");
}

}  // namespace rt::VyRace
