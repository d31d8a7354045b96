/*
 * Shows the two modes with their previews and makes the pressed one current. A press sets the mode
 * at once; if the stored preference exists the form closes, otherwise the preference is written
 * and a confirmation panel comes up. Its sure button closes the form, its cancel button only hides
 * the panel. Closing reports the mode that is then current, so the mode has to be set before
 * `Close`.
 */
#include "shell/forms/SelectModeForm.h"

#include "engine/render/effects/VideoPlayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/storage/Storage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "sdk/ABTestManager.h"
#include "shell/services/UniversalAnalyticsLog.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt {

namespace {

constexpr Vec3 UpperPlace{0, 460, 0};
constexpr Vec3 LowerPlace{0, -425, 0};

/// A surface lies over a poster, and shows the clip of the video player beside it if that has one.
void PlayPreview(RawImage& surface) {
    VideoPlayer* player = surface.Get<VideoPlayer>();
    // Without a clip the surface's source is left alone and the poster stays in view.
    if (!player || !player->Clip()) return;
    player->Play();
    surface.Source = player->TargetTexture();
}

}  // namespace

void SelectModeForm::Describe(Fields& fields) {
    fields.Required("RectTrsRaceMode", _rectTrsRaceMode);
    fields.Required("RawImageRaceVideo", _rawImageRaceVideo);
    fields.Required("BtnSelectModeA", _btnSelectModeA);
    fields.Required("RectTrsCombatMode", _rectTrsCombatMode);
    fields.Required("RawImageCombatVideo", _rawImageCombatVideo);
    fields.Required("BtnSelectModeB", _btnSelectModeB);
    fields.Required("GoAgainSureMode", GOAgainSureMode);
    fields.Required("BtnAgainSure", _btnAgainSure);
    fields.Required("BtnAgainCancle", _btnAgainCancle);
    fields.Required("RawImageAgainVideo", _rawImageAgainVideo);
    fields.Required("TextAgainTitle", _textAgainTitle);
}

void SelectModeForm::OnInit(const std::any& userData) {
    FormBase::OnInit(userData);
    _btnSelectModeA->Clicked.Listen(*this, [this] { OnClickBtnModeA(); });
    _btnSelectModeB->Clicked.Listen(*this, [this] { OnClickBtnModeB(); });
    _btnAgainSure->Clicked.Listen(*this, [this] { OnClickAgainSure(); });
    _btnAgainCancle->Clicked.Listen(*this, [this] { OnClickAgainCancel(); });

    // Group A sees racing above combat, every other group the reverse. Only the places change:
    // button A still means racing.
    const bool raceOnTop = ABTestManager::Instance().GetSelectModeTestGroup() == ABTestGroupTypeEnum::A;
    _rectTrsRaceMode->SetLocalPosition(raceOnTop ? UpperPlace : LowerPlace);
    _rectTrsCombatMode->SetLocalPosition(raceOnTop ? LowerPlace : UpperPlace);
}

void SelectModeForm::OnOpen(const std::any& userData) {
    FormBase::OnOpen(userData);
    // The flag speaks for one opening, so it is cleared in case the form is opened again.
    mIsFirst = false;
    PlayPreview(*_rawImageRaceVideo);
    PlayPreview(*_rawImageCombatVideo);
    GOAgainSureMode->SetActive(false);
}

void SelectModeForm::OnClose(bool) {
    // A first pick is reported twice, once as the first and once like any other.
    if (mIsFirst) UniversalAnalyticsLog::LogSelectGameModeFirst(GameLuncherEntry::CurGameContent());
    UniversalAnalyticsLog::LogSelectGameMode(GameLuncherEntry::CurGameContent());
}

// The picked mode stays current, and the next press closes the form at once because the preference
// exists by now.
void SelectModeForm::OnClickAgainCancel() { GOAgainSureMode->SetActive(false); }

void SelectModeForm::SureSelectMode(GameContentTypeEnum mode) {
    GameLuncherEntry::Instance->SetCurUsedGameContent(mode);
    if (Storage::Prefs().Has(AgainSureSelectModeTag)) return Close();

    mIsFirst = true;
    Storage::Prefs().SetInt(AgainSureSelectModeTag, 1);
    if (mode == GameContentTypeEnum::Race) {
        OnOpenAgainConfirm("RACEING MODEL", *_rawImageRaceVideo);
    } else {
        OnOpenAgainConfirm("BATTLE MODEL", *_rawImageCombatVideo);
    }
}

void SelectModeForm::OnOpenAgainConfirm(std::string_view titleKey, const RawImage& source) {
    GOAgainSureMode->SetActive(true);
    UniversalUIExtension::SetLocalText(*_textAgainTitle, titleKey);
    // Shares the texture of the chosen preview, so no second player is started.
    _rawImageAgainVideo->Source = source.Source;
    // Copies the poster as well, for a mode without a clip. Both surfaces need an `Image` above
    // them in the tree.
    _rawImageAgainVideo->FindInParents<Image>()->SourceSprite = source.FindInParents<Image>()->SourceSprite;
}

}  // namespace rt
