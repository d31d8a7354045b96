/*
 * Closes the form when its OK button is tapped; without that button nothing here closes it.
 */
#include "race/ui/common/UnlockSystemForm.h"

#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {

void UnlockSystemForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    FindComponents("OkButton", btnSure);
    if (btnSure) btnSure->Clicked.Listen(*this, [this] { OnClickBtnSure(); });
}

}  // namespace rt::VyRace
