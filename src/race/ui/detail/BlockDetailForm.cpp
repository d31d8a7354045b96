/*
 * Fills one window with a block's details and refills it in place when the player steps to a
 * neighbour or picks a skin. Reload is the centre of this: opening, both arrows and the skin grid
 * lead to it. Tuned blocks are collected along the way, reported when the close button is tapped,
 * and saved in OnClose.
 */
#include "race/ui/detail/BlockDetailForm.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/render/effects/VideoPlayer.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/detail/BlockSkinViews.h"
#include "race/ui/detail/RemakeGroupView.h"
#include "race/ui/guide/GameGuideCtrl.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

// Of the window, in canvas units: with a clip or skins, and with neither.
constexpr float TallHeight = 1486;
constexpr float ShortHeight = 1038;

/// The icon's parent carries its halo.
void ShowPortrait(const Handle<Image>& icon, const std::shared_ptr<Sprite>& sprite, bool visible) {
    if (!icon) return;
    icon->SourceSprite = sprite;
    icon->GetNode().Parent()->SetActive(visible);
}

}  // namespace

void BlockDetailForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    if (_closeBtn) _closeBtn->Clicked.Listen(*this, [this] { CloseClick(); });
    if (_btnLeftBlock) _btnLeftBlock->Clicked.Listen(*this, [this] { OnClickLeftBlock(); });
    if (_btnRightBlock) _btnRightBlock->Clicked.Listen(*this, [this] { OnClickRightBlock(); });
    // Only the grid's listener may follow this return; other wiring belongs above it.
    if (!_skinGridView) return;
    // Loading the same block again brings the portrait and the cells in line with the new choice.
    _skinGridView->OnBlockSkinGridViewSelect.Listen(*this, [this] {
        if (_block) Reload(_block->Id);
    });
}

void BlockDetailForm::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    // User data that is not an int counts as block 0.
    const int* blockId = std::any_cast<int>(&userData);
    Reload(blockId ? *blockId : 0);
    // OnClose leaves the list filled, so each opening has to start it afresh.
    _tunedBlocks.clear();
}

void BlockDetailForm::Reload(int blockId) {
    // This must precede the Show call below, which refills the rows for the new block.
    NoteTuning();
    const auto data = UIBlockDetailSystem::GetData(blockId);
    if (!data) {
        Log::Warning("Block {} is not in the store, and has no details to show.", blockId);
        return Close();
    }

    _block = data->Data.Block;
    ShowArrows();
    if (_nameLabel) _nameLabel->SetText(_block->TName());
    if (_desLabel) UniversalUIExtension::SetLocalText(*_desLabel, _block->Des);
    if (_remakeAGroupView) _remakeAGroupView->Hide();
    if (_remakeBGroupView) _remakeBGroupView->Show(*_block);

    const bool showsVideo = PlayVideo();
    const bool showsSkins = !showsVideo && !data->Skins.empty();
    // The large portrait needs the space of both the clip and panel B. The panel's active state is
    // read after its Show, so that it belongs to this block and not to the one before.
    const bool hasRoom = !showsVideo && !(_remakeBGroupView && _remakeBGroupView->GetNode().IsActiveSelf());
    // A chosen skin replaces the block's own sprite.
    const auto& portrait = data->SelectSkin ? data->SelectSkin->Sprite : _block->Sprite;
    ShowPortrait(_titleIconImage, portrait, !hasRoom);
    ShowPortrait(_largeIconImage, portrait, hasRoom);
    if (ObjVideoRaw) ObjVideoRaw->SetActive(showsVideo);
    if (_skinGridView) {
        _skinGridView->GetNode().SetActive(showsSkins);
        _skinGridView->SetData(*data);
    }
    // A clip takes precedence over skins, so they never share the window; either one makes it 1486
    // high, and neither 1038.
    if (RectTrsMain) RectTrsMain->SetHeight(showsVideo || showsSkins ? TallHeight : ShortHeight);
}

void BlockDetailForm::ShowArrows() {
    // Blocks of other types get a default index info instead of neighbours. An arrow is visible
    // only for an id above 0, which is the id its tap passes to Reload.
    const bool browsable = _block->Type == BlockType::Body || _block->Type == BlockType::Wheel;
    indexInfo = browsable ? UIBuilderSystem::Instance().GetBuildIndexInfo(_block->Id) : BuildDataIndexInfo{};
    if (_btnLeftBlock) _btnLeftBlock->GetNode().SetActive(indexInfo.preBlockId > 0);
    if (_btnRightBlock) _btnRightBlock->GetNode().SetActive(indexInfo.nextBlockId > 0);
}

bool BlockDetailForm::PlayVideo() {
    // Clearing first keeps the previous block's clip from staying on when this block has none or
    // its clip fails to load.
    StopVideo();
    if (_block->VideoName.empty() || !_videoPlayer || !_rawImage) return false;
    _videoPlayer->SetClip(Assets::Load<VideoClip>(fmt::format("Assets/Resources/UIVideos/{}.webp", _block->VideoName)));
    if (!_videoPlayer->Clip()) return false;
    _videoPlayer->Play();
    _rawImage->Source = _videoPlayer->TargetTexture();
    return true;
}

void BlockDetailForm::StopVideo() {
    if (_rawImage) _rawImage->Source = nullptr;
    if (_videoPlayer) _videoPlayer->SetClip(nullptr);
}

std::array<float, 3> BlockDetailForm::GetFirstAttrRange() const {
    // Without panel B the result is three zeros.
    return _remakeBGroupView ? _remakeBGroupView->GetFirstAttrRange() : std::array<float, 3>{};
}

/// The rows forget their changes when they are filled again.
void BlockDetailForm::NoteTuning() {
    if (!_block || !_remakeBGroupView || !_remakeBGroupView->IsAttrChanged()) return;
    // A block is listed once however often it is noted: tuning 7, then 9, then 7 again gives 7, 9.
    // That lets Reload, CloseClick and OnClose all call this.
    if (std::ranges::find(_tunedBlocks, _block->Id) == _tunedBlocks.end()) _tunedBlocks.push_back(_block->Id);
}

void BlockDetailForm::CloseClick() {
    // A second tap during closing would report the same blocks again.
    if (IsClosing()) return;
    // The block on show has not been noted yet, as Reload notes a block only on leaving it.
    NoteTuning();
    if (!GameGuideCtrl::Instance().IsInGuiding())
        for (const int blockId : _tunedBlocks) AnalyticsLog::develop_levelup(blockId);
    Close();
}

void BlockDetailForm::OnClose(bool isShutdown) {
    // Catches the last block's changes also when the form closes without a tap on its button.
    NoteTuning();
    if (!_tunedBlocks.empty()) GameLuncherEntry::UserRacing->Save();
    StopVideo();
    if (_block && !isShutdown) UIBuilderSystem::Instance().RemoveNewUnlockedBlock(_block->Id);
    // With no block left, the next opening's Reload cannot note tuning for this one.
    _block = nullptr;
    RaceFormBase::OnClose(isShutdown);
}

void BlockDetailForm::Describe(Fields& fields) {
    fields("Window", RectTrsMain);
    fields("CloseButton", _closeBtn);
    fields("Previous", _btnLeftBlock);
    fields("Next", _btnRightBlock);
    fields("Title", _nameLabel);
    fields("Description", _desLabel);
    fields("Icon", _titleIconImage);
    fields("LargeIcon", _largeIconImage);
    fields("VideoArea", ObjVideoRaw);
    fields("VideoPlayer", _videoPlayer);
    fields("VideoImage", _rawImage);
    fields("Skins", _skinGridView);
    fields("PanelA", _remakeAGroupView);
    fields("PanelB", _remakeBGroupView);
}

}  // namespace rt::VyRace
