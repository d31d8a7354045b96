/*
 * Turns what the car's body touches into race events. Both collectors subscribe to the body's
 * trigger events in Init, so the car's control must exist by then, and DeInit ends the
 * subscription. One tells the car of the finish line or a fall on entry, the other collects gold
 * during contact. A collider counts only if its node has the collectable tag and it carries the
 * component looked for.
 */
#include "race/builder/car/CarCollectors.h"

#include "race/builder/car/CarBuilderEntity.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/entities/RaceEntityExtension.h"
#include "race/flow/level/items/Collectables.h"
#include "shell/GameLuncherEntry.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt::VyRace {

namespace {

constexpr int CoinSound = 1;
constexpr float CoinEffectSeconds = 0.5f;

template <class T>
bool Is(const Collider& collider) {
    return collider.GetNode().Tag() == Collectable::Tag && collider.Get<T>();
}

}  // namespace

void ProcessCollectorForCar::Init(CarBuilderEntity& car) {
    _carBuilderEntity = &car;
    _subscription = car.CarCtrl().CarBody().OnCarBodyTriggerEnterEvent.Subscribe([this](Collider& other) { TryCollect(other); });
}

void ProcessCollectorForCar::TryCollect(const Collider& other) {
    // The finish is tested first, so a collider that is both a finish and a fall counts as the
    // finish.
    if (_carBuilderEntity && !TryCollectCompleteTrigger(other)) TryCollectFailTrigger(other);
}

bool ProcessCollectorForCar::TryCollectCompleteTrigger(const Collider& other) {
    if (!Is<CompleteTrigger>(other)) return false;
    // Stopped first, so that an override of DoArriveEnding finds a car whose motor is already off.
    _carBuilderEntity->StopMotor();
    _carBuilderEntity->DoArriveEnding();
    return true;
}

bool ProcessCollectorForCar::TryCollectFailTrigger(const Collider& other) {
    if (!Is<FallTrigger>(other)) return false;
    _carBuilderEntity->DoFail();
    return true;
}

void ItemCollectorForPlayer::Init(CarBuilderEntity& car) {
    _subscription = car.CarCtrl().CarBody().OnCarBodyTriggerStayEvent.Subscribe(TryCollectCoin);
}

void ItemCollectorForPlayer::TryCollectCoin(Collider& other) {
    if (!Is<Gold>(other)) return;
    const int amount = GameSetting::Instance().Setting().GoldScaleInLevel;
    AnalyticsLog::item_get_add_glod_Road(amount, false);
    GameLuncherEntry::UserRacing->AddGold(amount, true);
    UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, CoinSound);
    // The stay event repeats as long as the contact lasts; switching the coin off is what keeps it
    // from being counted again.
    other.GetNode().SetActive(false);

    const auto sparkle = std::make_shared<EffectData>(RaceEntityType::CoinEffect);
    sparkle->Position = other.GetNode().Position();
    sparkle->KeepTime = CoinEffectSeconds;
    RaceEntityExtension::ShowEffect(*GameLuncherEntry::Entity, sparkle);
}

}  // namespace rt::VyRace
