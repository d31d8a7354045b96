#pragma once

#include <array>
#include <memory>

#include "race/ui/common/RaceFormBase.h"
#include "race/ui/detail/UIBlockDetailSystem.h"
#include "race/ui/inventory/UIBuilderSystem.h"

namespace rt {
class Image;
class RawImage;
class Text;
class VideoPlayer;
class VyButton;
}  // namespace rt

namespace rt::VyRace {

class BlockSkinGridView;
class RemakeAGroupView;
class RemakeBGroupView;

/// One block: what it is, its tuning, and either a clip of it at work or its skins. Its user data is the block's id.
class BlockDetailForm final : public RaceFormBase {
public:
    /// Shows another block. The form closes if the store does not offer it.
    void Reload(int blockId);
    /// Null when it shows none.
    std::shared_ptr<BlockSo> ShowBlockConfig() const { return _block; }
    /// The first tuning row's minimum, maximum and value.
    std::array<float, 3> GetFirstAttrRange() const;

    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    void ShowArrows();
    /// False for a block without a clip.
    bool PlayVideo();
    void StopVideo();
    void NoteTuning();
    void OnClickLeftBlock() { Reload(indexInfo.preBlockId); }
    void OnClickRightBlock() { Reload(indexInfo.nextBlockId); }
    void CloseClick();

    Handle<VyButton> _closeBtn;
    Handle<VyButton> _btnLeftBlock;
    Handle<VyButton> _btnRightBlock;
    Handle<Text> _nameLabel;
    Handle<Text> _desLabel;
    Handle<Image> _titleIconImage;
    Handle<Image> _largeIconImage;  ///< in its place, where there is neither tuning nor a clip
    Handle<Node> ObjVideoRaw;
    Handle<VideoPlayer> _videoPlayer;
    Handle<RawImage> _rawImage;
    Handle<BlockSkinGridView> _skinGridView;
    Handle<RemakeAGroupView> _remakeAGroupView;
    Handle<RemakeBGroupView> _remakeBGroupView;
    Handle<RectTransform> RectTrsMain;

    std::shared_ptr<BlockSo> _block;
    BuildDataIndexInfo indexInfo;
    std::vector<int> _tunedBlocks;  ///< in this opening, in the order they were tuned
};

}  // namespace rt::VyRace
