/*
 * Plays the start countdown as one tween sequence in which each number drops into place and holds,
 * then the go picture shrinks and the caller's action runs. StartAnim only queues the steps;
 * ShowNumber and ShowGo run later as callbacks, each setting the start pose just before its tween.
 * Three sprites and the go step take 4 * (0.2 + 0.3) = 2 seconds.
 */
#include "race/ui/hud/GameStartCDAnim.h"

#include <ranges>

#include "engine/scene/data/Fields.h"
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
    fields("NumberSprites", cdNumberSpriteArray);
    fields.Required("Number", iconNumber);
    fields.Required("Go", imgGo);
}

void GameStartCDAnim::StartAnim(std::function<void()> onComplatedAction) {
    // A restart ends the earlier run, whose action is then dropped, so two sequences never drive
    // the same pictures.
    cdSeq.Kill();
    GetNode().SetActive(true);
    imgGo->SetActive(false);
    iconNumber->GetNode().SetActive(false);

    const Sequence countdown(*this);
    // The sprites are stored from one upwards, so walking them backwards counts down.
    for (const auto& number : std::views::reverse(cdNumberSpriteArray)) {
        countdown.AppendCallback([this, number] { ShowNumber(number); });
        countdown.Append(iconNumber->GetNode().TweenLocalY(0, MoveSeconds).Ease(Easing::Linear)).AppendInterval(HoldSeconds);
    }
    countdown.AppendCallback([this] { ShowGo(); });
    countdown.Append(imgGo->TweenScale(GoTo, MoveSeconds).Ease(Easing::Linear)).AppendInterval(HoldSeconds);
    cdSeq = countdown.OnComplete([this, then = std::move(onComplatedAction)] {
        GetNode().SetActive(false);
        // An empty action is allowed; the countdown then just hides itself.
        if (then) then();
    });
}

void GameStartCDAnim::ShowNumber(const std::shared_ptr<Sprite>& number) {
    iconNumber->OverrideSprite = number;
    iconNumber->GetNode().SetLocalPosition(DropFrom);
    iconNumber->GetNode().SetActive(true);
    UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, NumberSound);
}

void GameStartCDAnim::ShowGo() {
    iconNumber->GetNode().SetActive(false);
    imgGo->SetLocalScale(GoFrom);
    imgGo->SetActive(true);
    UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, GoSound);
}

}  // namespace rt::VyRace
