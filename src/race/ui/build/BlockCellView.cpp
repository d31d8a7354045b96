/*
 * Shows one block of the build palette and turns taps and drags on it into details, purchases or a
 * block on the board. SetData fills the cell from its entry and derives stock, price and marks
 * from it. A drag creates a floating block held in _build, moves it along the board's plane and
 * places or discards it when released. While _build is set, taps and further drags are refused.
 */
#include "race/ui/build/BlockCellView.h"

#include <utility>

#include "engine/core/runtime/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/data/DataNodeComponent.h"
#include "race/builder/placing/BlockInstancer.h"
#include "race/builder/placing/BlockPlacer.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/ui/guide/GameGuideCtrl.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/SimpleButton.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

constexpr PriceStyle PalettePrices{
    .GoldLabel = "<color={0}>{1}</color>  <sprite={2}>",
    .ShortColor = "#ffffff",
    .PlainLabel = "{0} <sprite=0>",
    .VideoKey = "Code25",
    .AdSource = "直接购买",
    .GoldSourceId = 3,
};

constexpr Vec2 ReferenceScreen{1080, 1920};
constexpr float DragLift = 50;  ///< pixels of the reference screen
constexpr float DraggedAlpha = 0.1f;
constexpr float UsedUpAlpha = 0.8f;

/// Where the pointer's ray meets the board's plane, x = 0.
Vec3 DragPoint(Vec2 pointer) {
    const Camera* camera = Camera::Main();
    if (!camera) return Vec3(0);
    const Ray ray = camera->ScreenPointToRay(pointer + BlockCellView::DragOffset());
    // Goes along the ray until x is 0: from x = 10 with a direction of x = -0.5 the factor is -20,
    // and subtracting it moves 20 directions forward. A ray parallel to the plane never meets it,
    // so its origin is used and the division by zero avoided.
    return ray.Direction.x == 0 ? ray.Origin : ray.Origin - ray.Direction * (ray.Origin.x / ray.Direction.x);
}

}  // namespace

Vec2 BlockCellView::DragOffset() {
    const Vec2 scale = Vec2(Screen::Size()) / ReferenceScreen;
    // The smaller of the two ratios counts: a screen of 540 by 1920 gives 0.5 and 1, so the lift
    // is 25 pixels.
    return {0, DragLift * std::min(scale.x, scale.y)};
}

void BlockCellView::OnCreate() {
    if (_newTipGraphic) _newTipAnim = RotateAndScaleAnim(_newTipGraphic->GetNode());
    if (_buyBtn) _buyBtn->Clicked.Listen(*this, [this] { OnBuyBlock(); });
    // The buy button is wired above, so it works even in a cell that lacks the parts for pressing
    // and dragging.
    if (!_button || !_selectGraphic) return;
    _button->OnClickDownEvent.Listen(*this, [this] { _selectGraphic->Opacity = 1; });
    _button->OnClickUpEvent.Listen(*this, [this] { _selectGraphic->Opacity = 0; });
    _button->OnClickCompletedEvent.Listen(*this, [this] { OnTap(); });
    _button->OnBeginDragEvent.Listen(*this, [this] { OnBeginDrag(); });
    _button->OnEndDragEvent.Listen(*this, [this] { OnEndDrag(); });
    _button->OnInDragingEvent.Listen(*this, [this](Vec2 pointer) {
        // The drag event also comes when OnBeginDrag refused the drag, and then there is no block
        // to move.
        if (_build) _build->SetPosition(DragPoint(pointer));
    });
}

// An empty entry makes the cell invisible and deaf to touch. The entry is taken by value, so
// OnEndDrag can pass the cell's own _data to refresh it.
void BlockCellView::SetData(UIBuilderSystem::Entry entry) {
    _data = std::move(entry);
    if (_selectGraphic) _selectGraphic->Opacity = 0;
    if (_cellCanvasGroup) {
        _cellCanvasGroup->Alpha = _data ? 1 : 0;
        _cellCanvasGroup->Interactable = _cellCanvasGroup->HitTarget = _data != nullptr;
    }
    if (!_data) return;

    // A used-up block is only dimmed; the cell still takes taps, which lead to its details or to
    // buying.
    if (_contentCanvasGroup) _contentCanvasGroup->Alpha = _data->Capacity == 0 ? UsedUpAlpha : 1;
    if (_iconImg) _iconImg->SourceSprite = _data->SelectSkin ? _data->SelectSkin->Sprite : _data->Config->Sprite;
    ShowPrice();
    ShowMarks();
}

// Items count what is left, other tabs the maximum: with 0 left of 3, an item is out of stock and
// shows its price, while another block is still in stock. Needs _data to be set.
bool BlockCellView::IsInStock() const { return (_data->Config->Tab == BlockTab::Item ? _data->Capacity : _data->MaxCapacity) > 0; }

void BlockCellView::ShowPrice() {
    if (!_price) return;
    _price->GetNode().SetActive(!IsInStock());
    if (_data->Config->Tab != BlockTab::Item) return _price->Offer(PalettePrices, 0, UnlockType::VideoAd);
    // Tested before front() is called below, which needs at least one purchase step in the list.
    if (_data->BuyingProgresses.empty()) return _price->ShowSoldOut();
    _price->Offer(PalettePrices, _data->BuyingProgresses.front().Cost, UnlockType::Gold);
}

void BlockCellView::ShowMarks() {
    const BlockSo& block = *_data->Config;
    const bool isNew = UIBuilderSystem::Instance().IsContainsNewUnlock(block.Id);
    if (_newTipGraphic) _newTipGraphic->Opacity = isNew ? 1 : 0;
    if (isNew) {
        _newTipAnim.Play();
    } else {
        // Cells are filled again with other entries, so a mark still wriggling for an earlier
        // block has to be stopped.
        _newTipAnim.Stop();
    }
    if (mObjRightTool) mObjRightTool->SetActive(GameSetting::Instance().Terrain2BlockMapInfo().IsRightToolInTheLv(block.Id));
    // The empty text also wipes a count left by the entry shown before.
    if (_countLabel) _countLabel->SetText(block.Type == BlockType::JetEngine && IsInStock() ? std::to_string(_data->Capacity) : "");
}

RectTransform* BlockCellView::GetBlockIconRectTransform(int blockId) const {
    // Null unless this cell shows that very block, has an icon and is active, so a caller can ask
    // cell after cell.
    return _data && _data->Config->Id == blockId && _iconImg && GetNode().IsActive() ? _iconImg->Get<RectTransform>() : nullptr;
}

void BlockCellView::OnTap() const {
    if (_build || !_data || GameGuideCtrl::Instance().IsBlockClickBlockCellView()) return;
    if (IsInStock()) return ShowBlockDetail();
    OnBuyBlock();
}

void BlockCellView::ShowBlockDetail() const {
    if (!_data) return;
    UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::BlockDetailForm, _data->Config->Id);
    AnalyticsLog::element_use(_data->Config->Id);
}

void BlockCellView::OnBuyBlock() const {
    if (!_data || !_price) return;
    // The callback keeps the block itself and not the cell, so a later SetData does not change
    // what is granted. If Buy returns false, the details are opened instead.
    const bool paid = _price->Buy([block = _data->Config](bool byVideo) { BuyButton::GrantBlock(*block, false, byVideo); });
    if (!paid) ShowBlockDetail();
}

void BlockCellView::OnBeginDrag() {
    // Nothing left, a drag already running or a guide that limits dragging keeps the block in the
    // palette.
    if (_build || !_data || _data->Capacity <= 0 || GameGuideCtrl::Instance().IsLimitBuildFormDrag) return;
    GameLuncherEntry::DataNode->SetData(GuideDataNodeDefine::DN_BuildFormHoldIsStart, true);
    if (_cellCanvasGroup) _cellCanvasGroup->Alpha = DraggedAlpha;
    _build = BlockInstancer::Instance().ShowBlockInstanceFloatForBuild(_data->Config, DragPoint(Input::PointerPosition()));
}

void BlockCellView::OnEndDrag() {
    // Taking the block out of _build first frees the cell for the next tap or drag, and an end
    // without a started drag stops at the next line.
    const auto dragged = std::exchange(_build, nullptr);
    if (!dragged) return;
    if (!GetNode().IsActive()) {  // the screen has closed under the finger
        dragged->RecycleEntity = true;
        return;
    }

    GameLuncherEntry::DataNode->SetData(GuideDataNodeDefine::DN_BuildFormHoldIsStart, false);
    // Dragging a block takes its new mark away even if it finds no place. This comes before
    // SetData, which redraws the marks.
    UIBuilderSystem::Instance().RemoveNewUnlockedBlock(dragged->Config->Id);
    dragged->Place();
    // Runs after Place so the cell is redrawn from the entry as it then stands, and brings the
    // cell back from the faint look it had during the drag.
    SetData(_data);
    if (dragged->placeResult) {
        GameLuncherEntry::DataNode->SetData(GuideDataNodeDefine::DN_BuildFormReplaceIsComplated, true);
        // Only a successful placing is saved; otherwise the block is removed, if it still exists.
        BlockPlacer::Instance().SaveBuildDataToLocal();
    } else if (Block* block = dragged->GetBlock()) {
        block->Remove();
    }
}

void BlockCellView::Describe(Fields& fields) {
    fields("Button", _button);
    fields("Icon", _iconImg);
    fields("Pressed", _selectGraphic);
    fields("NewTip", _newTipGraphic);
    fields("RightTool", mObjRightTool);
    fields("BuyButton", _buyBtn);
    fields("Price", _price);
    fields("Count", _countLabel);
    fields("Cell", _cellCanvasGroup);
    fields("Content", _contentCanvasGroup);
}

}  // namespace rt::VyRace
