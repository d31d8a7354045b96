#pragma once

#include "combat/ui/CombatFormBase.h"
#include "combat/ui/garage/CarPartCard.h"

namespace rt::Combat {

/// Says for a second how many videos a part's next level still takes. It is opened with the part's `CarPartLvData`.
class CombatUpgradeHintForm : public CombatFormBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnFormUpdate(float elapseSeconds, float realElapseSeconds) override;

    Handle<CarPartCard> _nowCard, _nextCard;
    Handle<Node> _trsArrow;
    Handle<Text> _textHintDesc, _textProgressValueDesc;
    Handle<Image> _imageProgressValue;
    Handle<VyButton> _btnSure;
    float mAutoCloseTime = 0;  ///< unscaled seconds left
};

}  // namespace rt::Combat
