#pragma once

#include <string_view>

#include "shell/GameMode.h"
#include "shell/ui/FormBase.h"

namespace rt {

class Button;
class RawImage;
class Text;

/// Lets a player pick the game mode before the game goes on. The very first pick has to be confirmed.
class SelectModeForm final : public FormBase {
public:
    /// The preference that exists once a mode has been picked.
    static constexpr auto AgainSureSelectModeTag = "AgainSureSelectMode";

    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    void OnClickBtnModeA() { SureSelectMode(GameContentTypeEnum::Race); }
    void OnClickBtnModeB() { SureSelectMode(GameContentTypeEnum::Combat); }
    void OnClickAgainSure() { Close(); }
    void OnClickAgainCancel();
    void SureSelectMode(GameContentTypeEnum mode);
    void OnOpenAgainConfirm(std::string_view titleKey, const RawImage& source);

    Handle<Node> _rectTrsRaceMode;
    Handle<RawImage> _rawImageRaceVideo;
    Handle<Button> _btnSelectModeA;
    Handle<Node> _rectTrsCombatMode;
    Handle<RawImage> _rawImageCombatVideo;
    Handle<Button> _btnSelectModeB;
    Handle<Node> GOAgainSureMode;
    Handle<Button> _btnAgainSure;
    Handle<Button> _btnAgainCancle;
    Handle<RawImage> _rawImageAgainVideo;
    Handle<Text> _textAgainTitle;

    bool mIsFirst = false;  ///< the confirmation was asked for in this opening
};

}  // namespace rt
