/*
 * Plays a scripted search for an opponent and the meeting that follows. Opening fills both cards,
 * has the derived class draw the cars and starts the waiting sequence, whose last callback swaps
 * the waiting panel for the success panel and starts the second sequence. That one slides in the
 * halves, letters and cars, flashes an effect, and ends by handing over to the derived class. Both
 * sequences call back into the form, so closing kills them before the previews are released.
 */
#include "shell/forms/MatchFormBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/text/Text.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/util/MathUtil.h"

namespace rt {
namespace {

// The canvas size at which the backdrop has scale 1.
constexpr float ReferenceWidth = 1080, ReferenceHeight = 1920;
// Where the cars come to rest; they start a screen's width out, blue on the left and red on the
// right.
constexpr float BlueCarX = -187.5f, RedCarX = 248;
constexpr int ClashSound = 4;

// The made-up opponent, and the search for one.
constexpr int LevelsBelow = 1, LevelsAbove = 5;
constexpr int MostWins = 7;
constexpr int LongestWait = 3;  // seconds

// The steps of the animation, in seconds.
constexpr float FoundPause = 0.2f;
constexpr float HalvesSlide = 0.05f, LettersSlide = 0.1f, FlashTime = 0.5f, CardsFade = 0.1f, CarsSlide = 0.1f;
constexpr float StareDown = 2;

/// Both ends included.
int Draw(int min, int max) { return MathUtil::Random(min, max + 1); }

/// Null from an empty list.
template <class T>
const T* DrawFrom(const std::vector<T>& list) {
    // `Draw` includes its upper end, so five entries need 0 to 4.
    return list.empty() ? nullptr : &list[Draw(0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

void MatchFormBase::Side::Describe(Fields& fields) {
    fields.Required("Half", Half);
    fields.Required("Letter", Letter);
    fields.Required("Car", Car);
    fields.Required("Sex", Sex);
    fields.Required("Region", Region);
    fields.Required("Desc", Desc);
}

void MatchFormBase::Side::ShowCard(std::shared_ptr<Sprite> flag, const std::string& name, bool isBoy, int level, std::uint64_t wins) const {
    Region->OverrideSprite = std::move(flag);
    UniversalUIExtension::SetOverSprite(*Sex, "AltasMatchPlayer", isBoy ? "male_icon" : "female_icon");
    Desc->SetText(fmt::format("{}\nLv:{}\nwin:{}", name, level, wins));
}

void MatchFormBase::Side::MoveTo(float x) const {
    // Only x is shared: each node keeps its own height, and z becomes 0.
    for (Node* node : {Half.Get(), Letter.Get(), &Car->GetNode()}) node->SetLocalPosition({x, node->LocalPosition().y, 0});
}

void MatchFormBase::Describe(Fields& fields) {
    fields.Required("Red", _red);
    fields.Required("Blue", _blue);
    fields.Required("MatchColorBg", _rectTrsMatchColorBg);
    fields.Required("MatchWait", _rectTrsMatchWait);
    fields.Required("MatchWaitAnim", _rectTrsMatchWaitAnim);
    fields.Required("TxtMatchWaitTime", _txtMatchWaitTime);
    fields.Required("Success", _rectTrsSuccess);
    fields.Required("GroupPlayerInfo", _groupPlayerInfo);
    fields.Required("ImgEffect", _imgEffect);
    fields("matchEffectSpriteList", _matchEffectSpriteList);
}

void MatchFormBase::OnInit(const std::any& userData) {
    FormBase::OnInit(userData);
    const RectTransform* root = GetRootRectTransform();
    const Vec2 size = root ? root->Size() : Vec2(ReferenceWidth, ReferenceHeight);
    // Without a root the reference size is assumed and the backdrop is doubled.
    float rate = root ? 1 : 2;
    if (root && (size.x >= ReferenceWidth || size.y >= ReferenceHeight)) {
        const float widthRate = size.x / ReferenceWidth, heightRate = size.y / ReferenceHeight;
        // The larger ratio wins: 1080 by 2400 gives 1 and 1.25, hence 1.25. A canvas below the
        // reference both ways keeps 1.
        rate = std::max(widthRate, heightRate);
        Log::Info("MatchPlayerForm ToRate={} ; widthRate={} ; heightRate={}", rate, widthRate, heightRate);
    }
    if (root) Log::Info("MatchPlayerForm ToRate={} ; {} ; {}", rate, size.x, size.y);
    _rectTrsMatchColorBg->SetLocalScale(Vec3(rate));
    // `ResetAnimParams` uses this as the distance that puts a side out of view.
    screenWidth = size.x;
}

void MatchFormBase::OnOpen(const std::any& userData) {
    FormBase::OnOpen(userData);
    DisplayInfos();
    DisplayPreview(*_red.Car, *_blue.Car);
    DisplayMatchWaitAnim();
}

void MatchFormBase::OnClose(bool isShutdown) {
    FormBase::OnClose(isShutdown);
    _waitAnim.Kill();
    _successAnimSeq.Kill();
    ReleasePreviews();
}

void MatchFormBase::DisplayInfos() {
    const UniversalUserComponent& user = *GameLuncherEntry::UserUniversal;
    const Standing player = PlayerStanding();
    const auto roster = user.MatchPlayerData();
    // Both cards stay as they were, but `OnOpen` goes on and the animation still plays.
    if (!roster) return Log::Error("The roster of opponents is not loaded.");

    const MatchCountryPlayerData* home = roster->FindCountry(user.PlayerCountry());
    _red.ShowCard(home ? home->nationalFlgSprite : nullptr, user.PlayerName(), user.PlayerSex() == 0, player.Level, player.Wins);

    // A copy, since the `Default` region is removed before the draw and the roster itself must
    // stay whole. `country` points into this copy, not into the roster.
    std::vector<MatchCountryPlayerData> countries = roster->countryList;
    std::erase_if(countries, [](const auto& entry) { return entry.country == RegionEnum::Default; });
    const MatchCountryPlayerData* country = DrawFrom(countries);
    // A country without names of its own falls back on the common list, and so does an empty
    // country list. With no name there either, the card shows "?" and the male icon.
    const PlayerSimpleData* rival =
        DrawFrom(country && !country->playerDataList.empty() ? country->playerDataList : roster->commonPlayerList);
    // For a player at level 10 this is 9 to 15.
    const int level = Draw(player.Level - LevelsBelow, player.Level + LevelsAbove);
    const int wins = Draw(1, MostWins);
    _blue.ShowCard(country ? country->nationalFlgSprite : nullptr, rival ? rival->name : "?", !rival || rival->isBoy, level, wins);
}

void MatchFormBase::DisplayMatchWaitAnim() {
    _rectTrsMatchWait->SetActive(true);
    _rectTrsSuccess->SetActive(false);
    ShowWaitTime(0);
    const int seconds = Draw(1, LongestWait);
    const auto duration = static_cast<float>(seconds);
    _rectTrsMatchWaitAnim->SetLocalRotation(NoRotation);
    // The count and the turning run side by side. For a draw of 3, the number goes from 0 to 3 in
    // three seconds while the node makes three turns of one second; the cast drops the fraction,
    // so 2.7 shows as 00:02.
    _waitAnim = Sequence(*this)
                    .Append(Tween::Value(*this, 0.0f, duration, duration, [this](float waited) { ShowWaitTime(static_cast<int>(waited)); }))
                    .Join(_rectTrsMatchWaitAnim->TweenLocalRotation({0, 0, -360}, 1, Turn::FullAngles).Ease(Easing::Linear).Loops(seconds))
                    .AppendInterval(FoundPause)
                    .AppendCallback([this] { OnMatchSuccess(); });
}

void MatchFormBase::ShowWaitTime(int seconds) { _txtMatchWaitTime->SetText(fmt::format("00:{:02}", seconds)); }

void MatchFormBase::OnMatchSuccess() {
    _rectTrsMatchWait->SetActive(false);
    _rectTrsSuccess->SetActive(true);
    // Moves the pieces out of view before `OnOpponentFound` is called.
    PlayMatchAnim();
    OnOpponentFound();
}

void MatchFormBase::PlayMatchAnim() {
    ResetAnimParams();
    const auto frameCount = static_cast<float>(_matchEffectSpriteList.size());
    // `Append` starts a step after the previous one and `Join` runs beside it; the steps add up to
    // 2.85 seconds, the last 2 of them standing still. The frame tween ends on the sprite count
    // itself, one past the last index, which hides the effect again.
    _successAnimSeq =
        Sequence(*this)
            .Append(_blue.Half->TweenLocalX(0, HalvesSlide))
            .Join(_red.Half->TweenLocalX(0, HalvesSlide))
            .AppendCallback([this] {
                OnMatchWaitFinished.Emit();
                UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, ClashSound);
            })
            .Append(_blue.Letter->TweenLocalX(0, LettersSlide))
            .Join(_red.Letter->TweenLocalX(0, LettersSlide))
            .Append(Tween::Value(*this, 0.0f, frameCount, FlashTime, [this](float frame) { ShowEffectFrame(static_cast<int>(frame)); }))
            .Append(_groupPlayerInfo->TweenAlpha(1, CardsFade))
            .Append(_blue.Car->GetNode().TweenLocalX(BlueCarX, CarsSlide))
            .Join(_red.Car->GetNode().TweenLocalX(RedCarX, CarsSlide))
            .AppendInterval(StareDown)
            .AppendCallback([this] {
                EndSlideIn();
                OnMatchAnimFinished.Emit();
                OnAnimFinish();
            })
            .Ease(Easing::InSine);
}

void MatchFormBase::ResetAnimParams() {
    _blue.MoveTo(-screenWidth);
    _red.MoveTo(screenWidth);
    _groupPlayerInfo->Alpha = 0;
    _imgEffect->GetNode().SetActive(false);
}

void MatchFormBase::ShowEffectFrame(int frame) {
    // With 10 sprites, frame 9 is the last one shown and 10 hides the image; an empty list never
    // shows it.
    const bool isShown = frame < std::ssize(_matchEffectSpriteList);
    _imgEffect->GetNode().SetActive(isShown);
    if (isShown) _imgEffect->OverrideSprite = _matchEffectSpriteList[frame];
}

}  // namespace rt
