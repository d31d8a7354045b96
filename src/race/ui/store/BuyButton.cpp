/*
 * Decides how a block can be paid for, shows that on the button and carries out the payment. Offer
 * turns the unlock type and the current gold into _finalPayType, which Buy later acts on, so Offer
 * or ShowSoldOut has to come first. The caller passes in what a purchase grants, and GrantBlock is
 * the common way to hand over a block.
 */
#include "race/ui/store/BuyButton.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/text/Text.h"
#include "framework/localization/LocalizationComponent.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/build/TabBarGroup.h"
#include "race/ui/inventory/UIBuilderSystem.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/NativeComponent.h"
#include "shell/services/ads/AdComponent.h"

namespace rt::VyRace {
namespace {

constexpr int CoinSprite = 0;
constexpr int GrayCoinSprite = 2;

}  // namespace

void BuyButton::Offer(const PriceStyle& style, int cost, UnlockType unlockType) {
    // Only the address is kept, so the style must outlive the button's use of it.
    _style = &style;
    _cost = cost;
    const bool goldEnough = GameLuncherEntry::UserRacing->GetGold() >= cost;
    if (unlockType == UnlockType::None) {
        Show(PayType::None, {}, _goldSprite);
    } else if (unlockType == UnlockType::Gold && goldEnough) {
        Show(PayType::Gold, TextUtility::Format(style.GoldLabel, "#ffffff", cost, CoinSprite), _goldSprite);
    } else if (unlockType == UnlockType::Gold) {
        // Stays PayType::Gold although the gold is short, so that IsShortOfGold can report it and
        // Buy can refuse. With 300 gold and a cost of 500, Gold ends here, while GoldThanVideo
        // falls through to the video.
        Show(PayType::Gold, TextUtility::Format(style.GoldLabel, style.ShortColor, cost, GrayCoinSprite), _disabledSprite);
    } else if (unlockType == UnlockType::GoldThanVideo && goldEnough) {
        Show(PayType::Gold, TextUtility::Format(style.PlainLabel, cost), _goldSprite);
    } else {
        Show(PayType::VideoAd, GameLuncherEntry::Localization->GetString(style.VideoKey), _videoSprite);
    }
}

void BuyButton::ShowSoldOut() { Show(PayType::None, GameLuncherEntry::Localization->GetString("MAX"), _disabledSprite); }

void BuyButton::Show(PayType payType, std::string label, const std::shared_ptr<Sprite>& face) {
    _finalPayType = payType;
    if (_buyBtnText) _buyBtnText->SetText(std::move(label));
    // A missing sprite falls back to the gold face.
    if (_buyBtnImage) _buyBtnImage->SourceSprite = face ? face : _goldSprite;
}

// Reads the gold anew, so the answer holds even if the amount has changed since Offer.
bool BuyButton::IsShortOfGold() const { return _finalPayType == PayType::Gold && GameLuncherEntry::UserRacing->GetGold() < _cost; }

bool BuyButton::Buy(Grant grant) const {
    if (IsShortOfGold()) {
        GameLuncherEntry::Native->ShowToast("not enough coins");
        return false;
    }
    if (_finalPayType == PayType::Gold) {
        // The gold is taken before the grant, and both happen before Buy returns.
        GameLuncherEntry::UserRacing->TakeGold(_cost, _style->GoldSourceId);
        grant(false);
    } else if (_finalPayType == PayType::VideoAd) {
        // The grant is copied into the callback, which may run after Buy has returned.
        GameLuncherEntry::Ad->PlayRewardAd([grant] { grant(true); }, std::string(_style->AdSource));
    }
    // True means only that the purchase was not refused. A video may still be pending, and
    // PayType::None gets here without any grant.
    return true;
}

void BuyButton::GrantBlock(const BlockSo& block, bool isShop, bool byVideo) {
    GameLuncherEntry::UserRacing->AddBlock(block.Id, 1, UnlockSource::BuilderStore);
    UIBuilderSystem::Instance().AddBlock(block.Id);
    // Without a tab bar the purchase is logged under tab 0.
    const int tab = TabBarGroup::Instance ? TabBarGroup::Instance->CurrentSelectIndex() : 0;
    AnalyticsLog::item_get_block(block.Id, isShop, byVideo, int(block.Type), tab);
}

void BuyButton::Describe(Fields& fields) {
    fields("Label", _buyBtnText);
    fields("Face", _buyBtnImage);
    fields("GoldSprite", _goldSprite);
    fields("VideoSprite", _videoSprite);
    fields("DisabledSprite", _disabledSprite);
}

}  // namespace rt::VyRace
