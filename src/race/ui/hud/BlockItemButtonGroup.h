#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace rt {
class CanvasGroup;
class Image;
class Template;
class Text;
}  // namespace rt

namespace rt::VyRace {

class BlockItem;
class BlockSo;

/// The button of one item of the player's car. Each use takes one owned copy of its block.
class ItemEffectBtn : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Handle<BlockItem> item);
    /// As an empty place that only shows what could be there.
    void Init(const BlockSo& config);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnClick();
    void RefreshItemCount();

    Handle<Image> _itemIcon;
    Handle<Image> _progressBar;
    Handle<Text> _countLabel;
    Handle<BlockItem> _item;
    int _itemCount = 0;
};

/// The column of item buttons, the first lowest.
class BlockItemButtonGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without items, and after the first level, it shows an empty place for a jet engine.
    void Show(const std::vector<Handle<BlockItem>>& items);
    void Hide();

private:
    /// Shows that many buttons, making more if need be, and returns them.
    std::vector<ItemEffectBtn*> LayoutBtn(int count);

    std::shared_ptr<Template> _buttonTemplate;
};

}  // namespace rt::VyRace
