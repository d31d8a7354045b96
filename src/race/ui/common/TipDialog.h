#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rt {
class Node;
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

}  // namespace rt::VyRace
