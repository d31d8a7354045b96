#pragma once

#include "combat/data/CarPartLvMap.h"
#include "engine/scene/Component.h"

namespace rt {
class Clip;
class Image;
class RectTransform;
class SimpleButton;
class Text;
class VyButton;
}  // namespace rt

namespace rt::Combat {

/// One cell of the palette: drag it to get the part, or use its button to buy the part's next level.
class CombatBuildBlockElement : public Component {
public:
    void Describe(Fields& fields) override;

    void OnInit();
    /// Null empties the cell.
    void SetData(CarPartLvMap::Entry part);
    void Refresh();

    /// The type id of the part shown, or 0.
    int CarPartTypeId() const { return mCarPartLvData ? GetCarPartTypeId(mCarPartLvData->PartType, mCarPartLvData->PartId) : 0; }
    RectTransform& GetDragRectTransform() const;

private:
    void BeginDrag();
    void BuyNextLevel(bool useGold);

    Handle<Node> _objNode, _objMask, _objMaxLv;
    Handle<Image> _imgBorder, _imgIcon;
    Handle<SimpleButton> _btnTouchRect;
    Handle<VyButton> _btnCoinBuy;
    Handle<Text> _txtCoinBuyDesc;
    Handle<Clip> _maskBorder;  ///< keeps the veil of a locked part within the frame

    CarPartLvMap::Entry mCarPartLvData;
    bool mIsUseGoldToUpgrade = false;
    int _draggedLvId = 0;  ///< 0 unless a part is being dragged out of this cell, which may meanwhile show another
};

}  // namespace rt::Combat
