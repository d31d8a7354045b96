#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "race/flow/data/assets/GameSettingSo.h"

namespace rt {
class Image;
class Text;
}  // namespace rt

namespace rt::VyRace {

/// What a tap on a buy button will take.
enum class PayType { None, Gold, VideoAd };

/// How one of the selling views words its prices and names its sales.
struct PriceStyle {
    std::string_view GoldLabel;   ///< {0} colour, {1} cost, {2} coin sprite
    std::string_view ShortColor;  ///< of a cost that the player cannot afford
    std::string_view PlainLabel;  ///< {0} cost; where a video would do as well
    std::string_view VideoKey;
    std::string_view AdSource;
    int GoldSourceId = 0;
};

/// The price tag and the till behind every button that sells a block or a skin.
class BuyButton : public Component {
public:
    /// Runs once the price has been paid. After a video the view may show something else, so it must hold its goods by value.
    using Grant = std::function<void(bool byVideo)>;

    /// `style` must be a constant.
    void Offer(const PriceStyle& style, int cost, UnlockType unlockType);
    void ShowSoldOut();
    PayType FinalPayType() const { return _finalPayType; }
    /// Whether it asks for more gold than the player has right now.
    bool IsShortOfGold() const;

    /// Takes the payment that the button shows. False, with a toast, when that is more gold than the player has.
    bool Buy(Grant grant) const;

    /// Gives the player one more copy of a block.
    static void GrantBlock(const BlockSo& block, bool isShop, bool byVideo);

    void Describe(Fields& fields) override;

private:
    void Show(PayType payType, std::string label, const std::shared_ptr<Sprite>& face);

    Handle<Text> _buyBtnText;
    Handle<Image> _buyBtnImage;
    std::shared_ptr<Sprite> _goldSprite;
    std::shared_ptr<Sprite> _videoSprite;
    std::shared_ptr<Sprite> _disabledSprite;  ///< too dear or sold out; without one it stays gold

    const PriceStyle* _style = nullptr;
    PayType _finalPayType = PayType::None;
    int _cost = 0;
};

}  // namespace rt::VyRace
