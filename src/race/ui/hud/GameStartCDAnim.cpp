#include "race/ui/hud/GameStartCDAnim.h"

#include <ranges>

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "shell/GameLuncherEntry.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt::VyRace {
namespace {

constexpr Vec3 DropFrom{0, 1000, 0};  ///< canvas units
constexpr Vec3 GoFrom{3, 3, 1};       ///< scale
constexpr Vec3 GoTo{1.5f, 1.5f, 1};   ///< scale
constexpr float MoveSeconds = 0.2f;
constexpr float HoldSeconds = 0.3f;
constexpr int NumberSound = 15;
constexpr int GoSound = 16;

}  // namespace

void GameStartCDAnim::Describe(Fields& fields) {
    fields("NumberSprites", _cdNumberSpriteArray);
    fields.Required("Number", _iconNumber);
    fields.Required("Go", _go);
}

void GameStartCDAnim::StartAnim(std::function<void()> onComplatedAction) {
    _cdSeq.Kill();
    GetNode().SetActive(true);
    _go->SetActive(false);
    _iconNumber->GetNode().SetActive(false);

    const Sequence countdown(*this);
    for (const auto& number : std::views::reverse(_cdNumberSpriteArray)) {
        countdown.AppendCallback([this, number] { ShowNumber(number); });
        countdown.Append(_iconNumber->GetNode().TweenLocalY(0, MoveSeconds).Ease(Easing::Linear)).AppendInterval(HoldSeconds);
    }
    countdown.AppendCallback([this] { ShowGo(); });
    countdown.Append(_go->TweenScale(GoTo, MoveSeconds).Ease(Easing::Linear)).AppendInterval(HoldSeconds);
    _cdSeq = countdown.OnComplete([this, then = std::move(onComplatedAction)] {
        GetNode().SetActive(false);
        if (then) then();
    });
}

void GameStartCDAnim::ShowNumber(const std::shared_ptr<Sprite>& number) {
    _iconNumber->OverrideSprite = number;
    _iconNumber->GetNode().SetLocalPosition(DropFrom);
    _iconNumber->GetNode().SetActive(true);
    UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, NumberSound);
}

void GameStartCDAnim::ShowGo() {
    _iconNumber->GetNode().SetActive(false);
    _go->SetLocalScale(GoFrom);
    _go->SetActive(true);
    UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, GoSound);
}

}  // namespace rt::VyRace
