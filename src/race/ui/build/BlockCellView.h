#pragma once

#include <memory>

#include "race/ui/build/AttentionAnims.h"
#include "race/ui/inventory/UIBuilderSystem.h"
#include "race/ui/store/BuyButton.h"

namespace rt {
class CanvasGroup;
class Graphic;
class RectTransform;
class SimpleButton;
class VyButton;
}  // namespace rt

namespace rt::VyRace {

class BlockInstanceFloatForBuild;

/// A cell of the palette. Dragging takes its block to the board; a tap shows the block's details, or buys one that is lacking.
class BlockCellView : public Component {
public:
    /// From the finger to the block that it drags, in screen pixels, so that the finger does not hide it.
    static Vec2 DragOffset();

    /// Null leaves the cell empty.
    void SetData(UIBuilderSystem::Entry entry);
    /// Null unless it is showing that block.
    RectTransform* GetBlockIconRectTransform(int blockId) const;

    void ShowBlockDetail() const;
    void OnBuyBlock() const;
    void DestroyAnim() { _newTipAnim.Stop(); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override { DestroyAnim(); }

    /// Items count while they are free to place, other blocks once they are owned.
    bool IsInStock() const;
    void ShowPrice();
    void ShowMarks();
    void OnTap() const;
    void OnBeginDrag();
    void OnEndDrag();

    Handle<SimpleButton> _button;
    Handle<Image> _iconImg;
    Handle<Graphic> _selectGraphic;
    Handle<Graphic> _newTipGraphic;
    Handle<Node> mObjRightTool;  ///< the block suits this level
    Handle<VyButton> _buyBtn;
    Handle<BuyButton> _price;
    Handle<Text> _countLabel;
    Handle<CanvasGroup> _cellCanvasGroup;
    Handle<CanvasGroup> _contentCanvasGroup;

    UIBuilderSystem::Entry _data;
    std::shared_ptr<BlockInstanceFloatForBuild> _build;  ///< while it is dragged
    RotateAndScaleAnim _newTipAnim;
};

}  // namespace rt::VyRace
