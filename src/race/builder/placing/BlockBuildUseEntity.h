#pragma once

#include <vector>

#include "race/builder/grid/Block.h"
#include "race/builder/placing/BlockMeshColor.h"
#include "race/builder/placing/BlockTouchMover.h"
#include "race/builder/skins/GeneralBlockSkinChanger.h"
#include "race/flow/entities/RaceDefaultEntityLogic.h"

namespace rt::VyRace {

/// A block in the builder: it wears its skin, turns black while it is loose, and can be picked up and put down.
class BlockBuildUseEntity : public RaceDefaultEntityLogic, private IBlockTouchMoverDelegate {
public:
    /// Null when the template has no `Block`, or the entity was shown without a block's configuration.
    Block* GetBlock() const { return _block.Get(); }

    /// Off, the pointer passes through it to whatever is behind. Every showing starts with it on.
    void SetTouchable(bool touchable);
    /// Puts on the skin that the player has chosen; false for a block without skins.
    bool ChangeSkin();

    void SetMeshAlpha(float alpha, int renderQueue) { _meshColor->SetAlphaOpacity(alpha, renderQueue); }
    void MeshResetColor() { _meshColor->ResetColor(); }

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide(bool isShutdown) override;
    void OnMoveBegin() override;
    void OnMoveDone() override;

    void InitBlock(const std::shared_ptr<BlockSo>& config);
    /// Has the entity's touch mover report its drags here.
    void InitBlockTouchMover();

    Handle<Block> _block;
    Handle<BlockTouchMover> _touchMover;
    Handle<BlockMeshColor> _meshColor;
    Handle<GeneralBlockSkinChanger> _skinChanger;
    std::vector<Subscription> _whileShown;
};

}  // namespace rt::VyRace
