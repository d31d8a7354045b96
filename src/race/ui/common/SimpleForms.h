#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "race/ui/common/RaceFormBase.h"

namespace rt {
class Text;
class VyButton;
}  // namespace rt

namespace rt::VyRace {

/// A title, a message and an OK button.
class TipDialog : public Component {
public:
    Signal<> CloseEvent;

    void Show(std::string title, std::string content);
    void Dismiss() { CloseEvent.Emit(); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OkClick() { Dismiss(); }

    Handle<Text> _titleLabel;
    Handle<Text> _contentLabel;
    Handle<Node> _banner;  ///< behind the title, and hidden when there is none
    Handle<VyButton> _okBtn;
};

/// The dialog of both modes. Its user data is a `ToastDialogData`.
class ToastDialogForm final : public RaceFormBase {
private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void DialogOnCloseEvent() { Close(); }

    Handle<TipDialog> _dialog;
};

/// Tells the player that tuning has become available.
class UnlockSystemForm final : public RaceFormBase {
private:
    void OnInit(const std::any& userData) override;
    void OnClickBtnSure() { Close(); }

    Handle<VyButton> btnSure;
};

/// A title card. Nothing opens it.
class HomeForm final : public RaceFormBase {};

}  // namespace rt::VyRace
