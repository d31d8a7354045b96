#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "race/ui/detail/UIBlockDetailSystem.h"
#include "race/ui/store/BuyButton.h"

namespace rt {
class CanvasGroup;
class Graphic;
class VyButton;
}  // namespace rt

namespace rt::VyRace {

/// A skin to choose or to buy; buying it also chooses it.
class BlockSkinCellView : public Component {
public:
    /// The choice is in the race record by now.
    Signal<> OnBlockSkinCellViewSelect;

    void SetData(const BlockSkinDetailData& skin);
    void UnlockClick();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    static void Select(const Handle<BlockSkinCellView>& cell, const BlockSkinSo& skin);
    static void Unlock(const Handle<BlockSkinCellView>& cell, const BlockSkinSo& skin, bool byVideo);

    Handle<CanvasGroup> _contentCanvasGroup;
    Handle<Image> _icon;
    Handle<Text> _nameLabel;
    Handle<Graphic> _lockIcon;
    Handle<Graphic> _selectIcon;
    Handle<VyButton> _unlockBtn;
    Handle<BuyButton> _price;
    std::optional<BlockSkinDetailData> _data;
};

/// Shows a block's skins in the cells below it, as far as those go.
class BlockSkinGridView : public Component {
public:
    Signal<> OnBlockSkinGridViewSelect;

    void SetData(const BlockDetailData& data);

private:
    void OnCreate() override;
};

}  // namespace rt::VyRace
