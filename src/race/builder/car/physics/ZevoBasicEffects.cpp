#include "race/builder/car/physics/ZevoBasicEffects.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "shell/GameLuncherEntry.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt::VyRace {

namespace {

/// Marks and smoke appear this share of the radius below the hub, just clear of the ground.
constexpr float ContactDepth = 0.9f;

float BlendShare(float ratePerSecond) { return std::clamp(Time::Delta() * ratePerSecond, 0.f, 1.f); }

}  // namespace

void ZevoBasicEffects::Describe(Fields& fields) {
    fields("PlayerObject", _playerObject);
    fields("AudioEngine", _audioEngine);
    fields("MinEnginePitch", _minEnginePitch);
    fields("MaxEnginePitch", _maxEnginePitch);
    fields("EnginePitchInterpolation", _enginePitchInterpolation);
    fields("AudioScreeching", _audioScreeching);
    fields("ScreechingVolumeInterpolation", _screechingVolumeInterpolation);
    fields("SkidMarkTemplate", _skidMarkTemplate);
    fields("SmokeTemplate", _smokeTemplate);
    fields("MinVelocity", _minVelocity);
    fields("SpinVelocityDifference", _spinVelocityDifference);
    fields("MinLateralDelta", _minLateralDelta);
}

ZevoPlayer* ZevoBasicEffects::getPlayer() {
    if (!_playerObject) _playerObject = FindInChildren<ZevoPlayer>();
    return _playerObject.Get();
}

std::vector<ZevoWheel*> ZevoBasicEffects::getWheels() {
    return getPlayer() ? _playerObject->GetNode().FindAllInChildren<ZevoWheel>() : std::vector<ZevoWheel*>();
}

void ZevoBasicEffects::Init() {
    if (_objectRoot || !getPlayer() || !_playerObject->getCarBody()) return;
    _objectRoot = &Node::Create("skid marks", &GetNode());
    for (ZevoWheel* wheel : getWheels())
        _tyres.push_back({wheel, nullptr, _smokeTemplate ? _smokeTemplate->Instantiate(_objectRoot.Get()).Get<ParticleSystem>() : nullptr});
    if (_audioScreeching) _audioScreechingInitialVolume = std::exchange(_audioScreeching->Volume, 0);
    for (const auto& source : {_audioScreeching, _audioEngine}) {
        if (!source) continue;
        FollowCar(*source);
        if (!source->IsPlaying()) source->Play();
    }
}

void ZevoBasicEffects::OnUpdate() {
    if (!_objectRoot || !_playerObject) return;
    if (_audioEngine) UpdateEngine();

    bool anySkids = false;
    for (Tyre& tyre : _tyres) {
        if (!tyre.Wheel) continue;
        const bool isSkidding = IsSkidding(*tyre.Wheel);
        ShowSkid(tyre, isSkidding);
        anySkids |= isSkidding;
    }
    _audioScreechingVolume = glm::mix(_audioScreechingVolume, anySkids ? 1.f : 0.f, BlendShare(_screechingVolumeInterpolation));
    if (!_audioScreeching) return;
    _audioScreeching->Volume = _audioScreechingInitialVolume * _audioScreechingVolume;
    FollowCar(*_audioScreeching);
}

void ZevoBasicEffects::UpdateEngine() {
    const float level = std::abs(_playerObject->ShareOfMaxSpeed(_playerObject->getWheelsMaxSpin(0)));
    _audioEngineDelta = glm::mix(_audioEngineDelta, level, _enginePitchInterpolation == 0 ? 1 : BlendShare(_enginePitchInterpolation));
    _audioEngine->Pitch = glm::mix(_minEnginePitch, _maxEnginePitch, _audioEngineDelta);
    FollowCar(*_audioEngine);
}

// These loops belong to no sound group, so they heed the player's switch and the pause themselves.
void ZevoBasicEffects::FollowCar(AudioSource& source) const {
    source.GetNode().SetPosition(_playerObject->getPosition());
    SoundComponent* sound = GameLuncherEntry::Sound;
    source.Mute = Time::Delta() == 0 || _playerObject->Broken ||
                  (sound && UniversalSoundExtension::IsMuted(*sound, UniversalSoundExtension::SoundGroupName));
}

bool ZevoBasicEffects::IsSkidding(const ZevoWheel& wheel) const {
    if (!wheel.isTouchingGround()) return false;
    const Vec3 velocity = wheel.getRelativeVelocity();
    const auto [slower, faster] = std::minmax({std::abs(wheel.getForwardSpinVelocity()), std::abs(velocity.z)});
    if (slower < _minVelocity) return faster >= _minVelocity;
    return faster >= slower * _spinVelocityDifference || std::abs(Normalized({velocity.x, 0, velocity.z}).x) >= _minLateralDelta;
}

void ZevoBasicEffects::ShowSkid(Tyre& tyre, bool isSkidding) {
    const Vec3 contact = tyre.Wheel->AxleBody().GetNode().Position() - Axis::Up * (tyre.Wheel->wheelRadius * ContactDepth);
    if (isSkidding) {
        if (!tyre.SkidMark && _skidMarkTemplate) tyre.SkidMark = _skidMarkTemplate->Instantiate(_objectRoot.Get()).Get<TrailRenderer>();
        if (tyre.SkidMark) tyre.SkidMark->GetNode().SetPosition(contact);
    } else if (TrailRenderer* finished = std::exchange(tyre.SkidMark, nullptr).Get()) {
        finished->Emitting = false;
        finished->CallLater(finished->Lifetime, [finished] { finished->GetNode().Destroy(); });
    }
    if (!tyre.Smoke) return;
    tyre.Smoke->GetNode().SetPosition(contact);
    if (tyre.Smoke->IsPlaying() != isSkidding) isSkidding ? tyre.Smoke->Play() : tyre.Smoke->Stop();
}

}  // namespace rt::VyRace
