/*
 * Shows a face over each of two cars, shaking and swelling for a short time. A change of lead
 * during the race, or a call to `ShowGameEndRankEmoji`, reaches `DisplayEmojiAnim`, which draws a
 * random sprite and starts a tween. That tween also drives the placement: every step of it calls
 * `PlaceFaces`, which projects both cars onto the canvas and pushes overlapping faces apart.
 * `Park` stops and hides a face, at the end of its tween or when the form closes.
 */
#include "race/ui/hud/GameEmojiForm.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime/Random.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/event/EventComponent.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/RaceEvents.h"
#include "race/flow/camera/CameraFollower.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::VyRace {
namespace {

constexpr std::array GloatingSprites{"emoji1", "emoji4", "emoji6"};
constexpr std::array SulkingSprites{"emoji2", "emoji3", "emoji5"};

// Added to the car's position without its rotation, so the face keeps to the same side when the
// car turns or rolls over.
constexpr Vec3 OverTheCar{0, 2.5f, -1};  ///< world space
constexpr float LeadChangeSeconds = 1;
constexpr float RaceEndSeconds = 3;
constexpr float ShakeDegrees = 60;
constexpr float ShakeSwingsPerSecond = 3;
constexpr float SwellScale = 1.3f;
constexpr float SwellSeconds = 0.8f;

const char* DrawSprite(GameCarEmojiTypeEnum type) {
    const auto& sprites = type == GameCarEmojiTypeEnum::Outdone || type == GameCarEmojiTypeEnum::RankOne ? GloatingSprites : SulkingSprites;
    // The size is passed as the upper bound, so this relies on `Range` leaving that bound out: the
    // valid indices are 0 to 2.
    return sprites[Random::Range(0, static_cast<int>(sprites.size()))];
}

}  // namespace

void GameEmojiForm::Describe(Fields& fields) {
    fields.Required("First", imgEmojiFirst.Picture);
    fields.Required("Second", imgEmojiSecond.Picture);
}

void GameEmojiForm::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    _rankChanged = GameLuncherEntry::Event->Subscribe<GameProgressRankChangedEventArgs>([this](const auto& event) {
        // Changes of rank before the start or after the finish bring up no faces.
        if (GameProgressMgr::Instance().GameCompetitionState() != GameCompetitionStateEnum::InTheRace) return;
        DisplayEmojiAnim(imgEmojiFirst, GameCarEmojiTypeEnum::Outdone, LeadChangeSeconds, *event.NewFirstPlayer, false);
        DisplayEmojiAnim(imgEmojiSecond, GameCarEmojiTypeEnum::BeOutdone, LeadChangeSeconds, *event.OldFirstPlayer, false);
    });
}

void GameEmojiForm::OnClose(bool isShutdown) {
    RaceFormBase::OnClose(isShutdown);
    // Unsubscribed before the faces are parked, so that no later change of lead can start one on a
    // closed form.
    _rankChanged.Reset();
    Park(imgEmojiFirst);
    Park(imgEmojiSecond);
}

void GameEmojiForm::ShowGameEndRankEmoji(const PlayerDataInGame& firstData, const PlayerDataInGame& secondData) {
    DisplayEmojiAnim(imgEmojiFirst, GameCarEmojiTypeEnum::Outdone, RaceEndSeconds, firstData, true);
    DisplayEmojiAnim(imgEmojiSecond, GameCarEmojiTypeEnum::BeOutdone, RaceEndSeconds, secondData, true);
}

void GameEmojiForm::Park(Emoji& emoji) {
    emoji.Anim.Kill();
    emoji.Picture->GetNode().SetActive(false);
}

void GameEmojiForm::DisplayEmojiAnim(Emoji& emoji, GameCarEmojiTypeEnum type, float duration, const PlayerDataInGame& racer,
                                     bool forceReplaceAnim) {
    // Without force, a running face plays to its end, so a lead that changes back within the
    // second shows nothing new. A racer without a car leaves the current face alone.
    if (!racer.Entity || (emoji.Anim.IsAlive() && !forceReplaceAnim)) return;
    // The old tween works on this same `Emoji`, so it has to stop before the sprite and the car
    // are replaced.
    Park(emoji);
    UniversalUIExtension::SetOverSprite(*emoji.Picture, "AtlasGameEmoji", DrawSprite(type));

    Node& picture = emoji.Picture->GetNode();
    // A swell that was cut short may have left any scale between 1 and 1.3.
    picture.SetLocalScale(Vec3(1));
    emoji.Car = &racer.Entity->GetCarBodyTransform();
    // Holds `emoji` and `picture` by reference, so `DisplayEmojiAnim` must be given one of the
    // form's own members and never a temporary.
    const auto shake = [this, &picture, &emoji, duration](float seconds) {
        const float swing = std::sin(seconds * ShakeSwingsPerSecond * glm::pi<float>());
        // The swing fades in a straight line and ends upright. Over a duration of 1 second, the
        // first peak comes at 1/6 second with 60 * 5/6 = 50 degrees.
        picture.SetLocalRotation(FromEuler({0, 0, ShakeDegrees * swing * (1 - seconds / duration)}));
        // `Follow` hides a face whose car is behind the camera and skips hidden ones, so the
        // picture has to be switched on again before each placement or it would never come back.
        picture.SetActive(static_cast<bool>(emoji.Car));
        PlaceFaces();
    };
    emoji.Anim = Sequence(*this)
                     .Append(Tween::Value(*this, 0.f, duration, duration, shake).Ease(Easing::Linear))
                     .Join(picture.TweenScale(SwellScale, SwellSeconds)
                               .Ease(Easing::Linear)
                               .Loops(static_cast<int>(duration / SwellSeconds), LoopType::Yoyo))
                     .OnComplete([&emoji] { Park(emoji); });
}

void GameEmojiForm::PlaceFaces() {
    // Both faces start again from their cars each time, so the push below never adds up, even when
    // two tweens call this in the same frame.
    Follow(imgEmojiFirst);
    Follow(imgEmojiSecond);
    Node& first = imgEmojiFirst.Picture->GetNode();
    Node& second = imgEmojiSecond.Picture->GetNode();
    if (!first.IsActive() || !second.IsActive()) return;

    // Seen from the side, one car stands behind the other and both faces would fall on the nearer one.
    const Vec2 size = first.Get<RectTransform>()->Size() * std::max(first.LocalScale().x, second.LocalScale().x);
    Vec3 left = first.LocalPosition(), right = second.LocalPosition();
    const bool swapped = right.x < left.x;
    if (swapped) std::swap(left, right);
    // With faces 100 wide at x = 0 and x = 40, the overlap is 60. Each moves by 30, to -30 and 70,
    // which leaves them just touching.
    const float overlap = size.x - (right.x - left.x);
    if (overlap <= 0 || std::abs(right.y - left.y) >= size.y) return;
    left.x -= overlap / 2;
    right.x += overlap / 2;
    // Undoes the swap, so that each face gets its own position back.
    first.SetLocalPosition(swapped ? right : left);
    second.SetLocalPosition(swapped ? left : right);
}

void GameEmojiForm::Follow(Emoji& emoji) const {
    Node& picture = emoji.Picture->GetNode();
    const Camera* camera = CameraFollower::Instance ? CameraFollower::Instance->MainCamera.Get() : nullptr;
    if (!camera || !emoji.Car || !picture.IsActive()) return;
    const Vec3 onScreen = camera->WorldToScreenPoint(emoji.Car->Position() + OverTheCar);
    // A point behind the camera has no proper place on the screen. The next tween step tries
    // again.
    if (onScreen.z <= 0) return picture.SetActive(false);
    if (const auto local = Get<RectTransform>()->ScreenToLocal(onScreen)) picture.SetLocalPosition({*local, 0});
}

}  // namespace rt::VyRace
