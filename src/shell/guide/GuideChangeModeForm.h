#pragma once

#include <string_view>

#include "engine/tween/Tween.h"
#include "shell/ui/FormBase.h"

namespace rt {

class Button;
class Text;

/// The race tutorial's last word: shows a finger on the mode button, over and over, until the player confirms.
class GuideChangeModeForm final : public FormBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    void OnClickBtnSure();
    /// Puts everything at its start, with these dictionary keys on the upper and the lower badge.
    void ResetDisplay(std::string_view upperKey, std::string_view lowerKey);

    Handle<Text> _textContent;  ///< what the demonstration shows, in words
    Handle<Button> _btnSure;
    Handle<Node> _imageModeRace;
    Handle<Text> _textModeRace;
    Handle<Node> _imageModeBattle;
    Handle<Text> _textModeBattle;
    Handle<Node> _trsFingerRoot;
    Handle<Node> _imageFinger;

    Sequence mAnimSeq;
};

}  // namespace rt
