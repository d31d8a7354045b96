#pragma once

#include "race/ui/common/RaceFormBase.h"

namespace rt::VyRace {

class TipDialog;

/// The dialog of both modes. Its user data is a `ToastDialogData`.
class ToastDialogForm final : public RaceFormBase {
private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void DialogOnCloseEvent() { Close(); }

    Handle<TipDialog> _dialog;
};

}  // namespace rt::VyRace
