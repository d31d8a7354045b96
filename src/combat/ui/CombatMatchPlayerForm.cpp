/*
 * Stages a search for an opponent and the clash that follows. The rival's card is drawn at random
 * from a loaded roster, while the car beside it comes from the current level. Opening the form
 * fills both cards, requests both previews and starts a wait of one to three seconds, whose end
 * starts the clash. That emits OnMatchWaitFinished when the two halves have met and
 * OnMatchAnimFinished at its end; closing the form stops both sequences and hides the previews.
 */
#include "combat/ui/CombatMatchPlayerForm.h"

#include "combat/AnalyticsLog.h"
#include "combat/build/BuildPartEntityMgr.h"
#include "combat/build/CombatPreviewCarEntityLogic.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/flow/CombatLevelMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/text/Text.h"
#include "framework/entity/EntityComponent.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/util/MathUtil.h"

namespace rt::Combat {
namespace {

constexpr float ReferenceWidth = 1080, ReferenceHeight = 1920;
constexpr float BlueCarX = -187.5f, RedCarX = 248;
constexpr int ClashSound = 4;

/// Both ends included.
int Draw(int min, int max) { return MathUtil::Random(min, max + 1); }

/// Null from an empty list.
template <class T>
const T* DrawFrom(const std::vector<T>& list) {
    // Draw includes its upper end, hence the -1: three entries give 0 to 2. The result points into
    // the list and must not outlive it.
    return list.empty() ? nullptr : &list[Draw(0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

void CombatMatchPlayerForm::Side::Describe(Fields& fields) {
    fields.Required("Half", Half);
    fields.Required("Letter", Letter);
    fields.Required("Car", Car);
    fields.Required("Sex", Sex);
    fields.Required("Region", Region);
    fields.Required("Desc", Desc);
}

void CombatMatchPlayerForm::Side::ShowCard(std::shared_ptr<Sprite> flag, const std::string& name, bool isBoy, int level,
                                           std::uint64_t wins) const {
    Region->OverrideSprite = std::move(flag);
    UniversalUIExtension::SetOverSprite(*Sex, "AltasMatchPlayer", isBoy ? "male_icon" : "female_icon");
    Desc->SetText(fmt::format("{}\nLv:{}\nwin:{}", name, level, wins));
}

void CombatMatchPlayerForm::Side::MoveTo(float x) const {
    // Only x is replaced, so each node keeps the height it has in the scene.
    for (Node* node : {Half.Get(), Letter.Get(), &Car->GetNode()}) node->SetLocalPosition({x, node->LocalPosition().y, 0});
}

void CombatMatchPlayerForm::Describe(Fields& fields) {
    fields.Required("Red", _red);
    fields.Required("Blue", _blue);
    fields.Required("MatchColorBg", _matchColorBg);
    fields.Required("MatchWait", _matchWait);
    fields.Required("MatchWaitAnim", _matchWaitAnim);
    fields.Required("TxtMatchWaitTime", _txtMatchWaitTime);
    fields.Required("Success", _success);
    fields.Required("GroupPlayerInfo", _groupPlayerInfo);
    fields.Required("ImgEffect", _imgEffect);
    fields("matchEffectSpriteList", _matchEffectSpriteList);
}

void CombatMatchPlayerForm::OnInit(const std::any& userData) {
    FormBase::OnInit(userData);
    const RectTransform* root = GetRootRectTransform();
    const Vec2 size = root ? root->Size() : Vec2(ReferenceWidth, ReferenceHeight);
    // Without a root the reference size stands in for the screen, and the background is doubled.
    float rate = root ? 1 : 2;
    if (root && (size.x >= ReferenceWidth || size.y >= ReferenceHeight)) {
        const float widthRate = size.x / ReferenceWidth, heightRate = size.y / ReferenceHeight;
        // The larger ratio makes the background cover both directions: 1080 by 2400 gives 1 and
        // 1.25, so it is scaled by 1.25. A screen below the reference on both sides keeps a scale
        // of 1.
        rate = std::max(widthRate, heightRate);
        Log::Info("MatchPlayerForm ToRate={} ; widthRate={} ; heightRate={}", rate, widthRate, heightRate);
    }
    if (root) Log::Info("MatchPlayerForm ToRate={} ; {} ; {}", rate, size.x, size.y);
    _matchColorBg->SetLocalScale(Vec3(rate));
    // Kept for ResetAnimParams, which parks both sides this far from the centre.
    _screenWidth = size.x;
}

void CombatMatchPlayerForm::OnOpen(const std::any& userData) {
    FormBase::OnOpen(userData);
    DisplayInfos();
    DisplayPreview(_red, BuildPartEntityMgr::Instance().GetLinkedCarPartInfoList());
    DisplayPreview(_blue, CombatLevelMgr::Instance().CurLvAICarAllCarPartInfoData);
    DisplayMatchWaitAnim();
}

void CombatMatchPlayerForm::OnClose(bool isShutdown) {
    FormBase::OnClose(isShutdown);
    // A wait left running would go on to start the clash on a closed form.
    _waitAnim.Kill();
    _successAnim.Kill();
    // The list is emptied as it is read, so the next opening starts without old ids.
    for (const int entityId : std::exchange(_previewEntityIds, {})) GameLuncherEntry::Entity->HideEntity(entityId);
}

void CombatMatchPlayerForm::DisplayInfos() {
    const UniversalUserComponent& user = *GameLuncherEntry::UserUniversal;
    const CombatUserLocalData& record = CombatUserComponent::Instance().Data;
    const auto roster = user.MatchPlayerData();
    // Only the cards are skipped; OnOpen still goes on to the previews and the wait.
    if (!roster) return Log::Error("The roster of opponents is not loaded.");

    const MatchCountryPlayerData* home = roster->FindCountry(user.PlayerCountry());
    _red.ShowCard(home ? home->nationalFlgSprite : nullptr, user.PlayerName(), user.PlayerSex() == 0, record.CurLv,
                  record.SuccessiveWinCount);

    // A copy, so that the erase leaves the roster whole. `country` points into it, so it has to
    // live until the card is shown.
    std::vector<MatchCountryPlayerData> countries = roster->countryList;
    std::erase_if(countries, [](const auto& entry) { return entry.country == RegionEnum::Default; });
    const MatchCountryPlayerData* country = DrawFrom(countries);
    // A country without players of its own keeps its flag and takes a name from the common list.
    // If that is empty too, the card shows "?" and the male icon.
    const PlayerSimpleData* rival =
        DrawFrom(country && !country->playerDataList.empty() ? country->playerDataList : roster->commonPlayerList);
    // At level 10 the rival's level lies between 9 and 15.
    const int level = Draw(record.CurLv - 1, record.CurLv + 5);
    const int wins = Draw(1, 7);
    _blue.ShowCard(country ? country->nationalFlgSprite : nullptr, rival ? rival->name : "?", !rival || rival->isBoy, level, wins);
}

void CombatMatchPlayerForm::DisplayPreview(const Side& side, const CarLayout& parts) {
    const auto data = std::make_shared<CombatPreviewCarEntityData>();
    data->CarPartList = parts;
    data->ProjectiveRawImage = side.Car;
    // Sides are told apart by address, so callers have to pass the member itself; a copy would
    // count as neither.
    data->IsFaceLeft = &side == &_red;
    data->IsShowEnemyColor = &side == &_blue;
    // The id is kept because OnClose needs it to hide the entity.
    _previewEntityIds.push_back(CombatPreviewCarEntityLogic::Show(data));
}

void CombatMatchPlayerForm::DisplayMatchWaitAnim() {
    _matchWait->SetActive(true);
    _success->SetActive(false);
    ShowWaitTime(0);
    // Whole seconds let the spinner, at one turn a second, stop upright together with the count. A
    // draw of 2 gives two turns, and success follows after 2.2 seconds with the pause.
    const int seconds = Draw(1, 3);
    const auto duration = static_cast<float>(seconds);
    // An earlier wait may have been killed in the middle of a turn.
    _matchWaitAnim->SetLocalRotation(NoRotation);
    _waitAnim = Sequence(*this)
                    .Append(Tween::Value(*this, 0.0f, duration, duration, [this](float waited) { ShowWaitTime(static_cast<int>(waited)); }))
                    .Join(_matchWaitAnim->TweenLocalRotation({0, 0, -360}, 1, Turn::FullAngles).Ease(Easing::Linear).Loops(seconds))
                    .AppendInterval(0.2f)
                    .AppendCallback([this] { OnMatchSuccess(); });
}

void CombatMatchPlayerForm::ShowWaitTime(int seconds) { _txtMatchWaitTime->SetText(fmt::format("00:{:02}", seconds)); }

void CombatMatchPlayerForm::OnMatchSuccess() {
    _matchWait->SetActive(false);
    _success->SetActive(true);
    PlayMatchAnim();
    AnalyticsLog::game_progress_match_wait_finish();
}

void CombatMatchPlayerForm::PlayMatchAnim() {
    // The tweens below name only where each node ends, so the starting places have to be set
    // first.
    ResetAnimParams();
    const auto frameCount = static_cast<float>(_matchEffectSpriteList.size());
    // Append waits for what comes before it, and Join runs beside the last tween. The parts add up
    // to 0.05 + 0.1 + 0.5 + 0.1 + 0.1 + 2 = 2.85 seconds.
    _successAnim =
        Sequence(*this)
            .Append(_blue.Half->TweenLocalX(0, 0.05f))
            .Join(_red.Half->TweenLocalX(0, 0.05f))
            .AppendCallback([this] {
                // Emitted once the halves are at the centre, before the letters and cars come in.
                OnMatchWaitFinished.Emit();
                UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, ClashSound);
            })
            .Append(_blue.Letter->TweenLocalX(0, 0.1f))
            .Join(_red.Letter->TweenLocalX(0, 0.1f))
            .Append(Tween::Value(*this, 0.0f, frameCount, 0.5f, [this](float frame) { ShowEffectFrame(static_cast<int>(frame)); }))
            .Append(_groupPlayerInfo->TweenAlpha(1, 0.1f))
            .Append(_blue.Car->GetNode().TweenLocalX(BlueCarX, 0.1f))
            .Join(_red.Car->GetNode().TweenLocalX(RedCarX, 0.1f))
            .AppendInterval(2)
            .AppendCallback([this] {
                OnMatchAnimFinished.Emit();
                AnalyticsLog::game_progress_match_preview_finish();
            })
            .Ease(Easing::InSine);
}

void CombatMatchPlayerForm::ResetAnimParams() {
    // Blue comes in from the left and red from the right. The letters and cars are moved out along
    // with the halves.
    _blue.MoveTo(-_screenWidth);
    _red.MoveTo(_screenWidth);
    _groupPlayerInfo->Alpha = 0;
    _imgEffect->GetNode().SetActive(false);
}

void CombatMatchPlayerForm::ShowEffectFrame(int frame) {
    // The tween runs up to the number of sprites, one past the last index. With 10 sprites, frame
    // 10 hides the image and so ends the effect; an empty list never shows it.
    const bool isShown = frame < std::ssize(_matchEffectSpriteList);
    _imgEffect->GetNode().SetActive(isShown);
    if (isShown) _imgEffect->OverrideSprite = _matchEffectSpriteList[frame];
}

}  // namespace rt::Combat
