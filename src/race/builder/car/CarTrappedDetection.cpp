/*
 * Finds out whether a car is driven but gets nowhere. During the race OnUpdate takes a sample of
 * movement and motor input about every tenth of a second, keeps the latest ones as a window, and
 * judges them at intervals. Init has to come first, as it supplies the control, the first position
 * and the length of the window.
 */
#include "race/builder/car/CarTrappedDetection.h"

#include "engine/core/runtime/Time.h"
#include "framework/event/EventComponent.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/data/assets/GameSetting.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

namespace {

constexpr float SampleInterval = 0.1f;  ///< seconds
constexpr int SamplesPerVerdict = 20;
constexpr float TrappedDistance = 0.4f;  ///< the most that a trapped car moves over a window
constexpr float LeastMeanMotor = 0.1f;

}  // namespace

void CarTrappedDetection::Init(CarBuilderEntity& car) {
    _carCtrl = &car.CarCtrl();
    _lastPosition = car.GetPosition();
    mLastTrappedState = false;
    const float windowSeconds = GameSetting::Instance().Setting().DurationForUnstuckDetection;
    // A window of 3 seconds holds 30 samples. There is at least one, so the mean in IsTrapped
    // never divides by zero.
    _cachedPositionLength = static_cast<std::size_t>(std::max(1.f, windowSeconds / SampleInterval));
}

void CarTrappedDetection::OnUpdate() {
    const GameProgressMgr* progress = GameProgressMgr::TryInstance();
    if (!_carCtrl || !progress || progress->GameCompetitionState() != GameCompetitionStateEnum::InTheRace || !progress->IsTouchDownScooter)
        return;
    _intervalAddi += Time::Delta();
    if (_intervalAddi < SampleInterval) return;
    _intervalAddi = 0;
    Sample();
    // Judges at each twentieth sample, if the window is full: with 30 samples the first verdict
    // comes at the 40th.
    if (_cachedTrapData.size() < _cachedPositionLength || _fps % SamplesPerVerdict != 0) return;

    const bool isTrapped = IsTrapped();
    // Fires at each verdict while the car is trapped, and once more with false when it has come
    // free.
    if (std::exchange(mLastTrappedState, isTrapped) || isTrapped)
        GameLuncherEntry::Event->FireNow(CarTrappedEventArgs{_carCtrl, isTrapped});
}

void CarTrappedDetection::Sample() {
    ++_fps;
    const Vec3 position = _carCtrl->GetPosition();
    if (_cachedTrapData.size() >= _cachedPositionLength) _cachedTrapData.pop_front();
    _cachedTrapData.push_back({position - std::exchange(_lastPosition, position), _carCtrl->MotorDelta()});
}

bool CarTrappedDetection::IsTrapped() const {
    Vec3 moved{0};
    float motor = 0;
    for (const CarTrapDataDelta& sample : _cachedTrapData) {
        moved += sample.PositionDelta;
        motor += sample.MotorDelta;
    }
    // The steps add up to the net movement, so a car that rocks 1 forward and 1 back has moved 0.
    // The mean input keeps a car that merely rests from counting as trapped.
    return glm::length(moved) <= TrappedDistance && motor / static_cast<float>(_cachedTrapData.size()) >= LeastMeanMotor;
}

}  // namespace rt::VyRace
