#pragma once

#include "combat/data/CombatRows.h"
#include "engine/scene/Component.h"

namespace rt {
class Image;
class Text;
}  // namespace rt

namespace rt::Combat {

/// The face of a level card: a frame in the level's colour, with the part's picture, name and numbers.
class CarPartCard : public Component {
public:
    void Describe(Fields& fields) override;
    /// Null hides the card. A level that is still out of reach keeps its numbers to itself.
    void ShowCarPart(const DRCarPartAttrConfig* row, bool isDescribed = true);

private:
    Handle<Image> _imgBg, mImgIcon;
    Handle<Text> mTxtTitleDesc, mTxtLvDesc;
};

}  // namespace rt::Combat
