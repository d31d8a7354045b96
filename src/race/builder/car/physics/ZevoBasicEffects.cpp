/*
 * Turns wheel motion into sound, skid marks and smoke. Init builds one record per wheel and starts
 * both sound loops, which then play on while each frame adjusts their pitch, volume and position.
 * OnUpdate judges each wheel, draws its skid, and raises the shared screech if at least one skids.
 * It does nothing until an Init has succeeded.
 */
#include "race/builder/car/physics/ZevoBasicEffects.h"

#include "engine/core/runtime/Time.h"
#include "engine/scene/data/Fields.h"
#include "shell/GameLuncherEntry.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt::VyRace {

namespace {

/// Marks and smoke appear this share of the radius below the hub, just clear of the ground.
constexpr float ContactDepth = 0.9f;

// The part of the remaining gap that this frame closes: 0.02 seconds at a rate of 5 closes 0.1 of
// it. The clamp keeps a long frame from overshooting the target.
float BlendShare(float ratePerSecond) { return std::clamp(Time::Delta() * ratePerSecond, 0.f, 1.f); }

}  // namespace

void ZevoBasicEffects::Describe(Fields& fields) {
    fields("PlayerObject", playerObject);
    fields("AudioEngine", audioEngine);
    fields("MinEnginePitch", minEnginePitch);
    fields("MaxEnginePitch", maxEnginePitch);
    fields("EnginePitchInterpolation", enginePitchInterpolation);
    fields("AudioScreeching", audioScreeching);
    fields("ScreechingVolumeInterpolation", screechingVolumeInterpolation);
    fields("SkidMarkTemplate", skidMarkTemplate);
    fields("SmokeTemplate", smokeTemplate);
    fields("MinVelocity", minVelocity);
    fields("SpinVelocityDifference", spinVelocityDifference);
    fields("MinLateralDelta", minLateralDelta);
}

ZevoPlayer* ZevoBasicEffects::getPlayer() {
    if (!playerObject) playerObject = FindInChildren<ZevoPlayer>();
    return playerObject.Get();
}

std::vector<ZevoWheel*> ZevoBasicEffects::getWheels() {
    return getPlayer() ? playerObject->GetNode().FindAllInChildren<ZevoWheel>() : std::vector<ZevoWheel*>();
}

void ZevoBasicEffects::Init() {
    // The root doubles as the mark of a finished Init. A call without a player or car body leaves
    // it empty, so Init can be called again later.
    if (objectRoot || !getPlayer() || !playerObject->getCarBody()) return;
    objectRoot = &Node::Create("skid marks", &GetNode());
    // Wheels added after this get no record, and so no marks or smoke.
    for (ZevoWheel* wheel : getWheels())
        _tyres.push_back({wheel, nullptr, smokeTemplate ? smokeTemplate->Instantiate(objectRoot.Get()).Get<ParticleSystem>() : nullptr});
    // The loop starts silent; its configured volume is kept as the loudness of a full screech.
    if (audioScreeching) audioScreechingInitialVolume = std::exchange(audioScreeching->Volume, 0);
    for (const auto& source : {audioScreeching, audioEngine}) {
        if (!source) continue;
        FollowCar(*source);
        if (!source->IsPlaying()) source->Play();
    }
}

void ZevoBasicEffects::OnUpdate() {
    if (!objectRoot || !playerObject) return;
    if (audioEngine) UpdateEngine();

    bool anySkids = false;
    for (Tyre& tyre : _tyres) {
        if (!tyre.Wheel) continue;
        const bool isSkidding = IsSkidding(*tyre.Wheel);
        ShowSkid(tyre, isSkidding);
        anySkids |= isSkidding;
    }
    audioScreechingVolume = glm::mix(audioScreechingVolume, anySkids ? 1.f : 0.f, BlendShare(screechingVolumeInterpolation));
    if (!audioScreeching) return;
    audioScreeching->Volume = audioScreechingInitialVolume * audioScreechingVolume;
    FollowCar(*audioScreeching);
}

void ZevoBasicEffects::UpdateEngine() {
    const float level = std::abs(playerObject->ShareOfMaxSpeed(playerObject->getWheelsMaxSpin(0)));
    audioEngineDelta = glm::mix(audioEngineDelta, level, enginePitchInterpolation == 0 ? 1 : BlendShare(enginePitchInterpolation));
    // The mix isn't clamped: with pitches of 0.25 and 1, a share of 0.5 gives 0.625 and a share of
    // 1.2 gives 1.15.
    audioEngine->Pitch = glm::mix(minEnginePitch, maxEnginePitch, audioEngineDelta);
    FollowCar(*audioEngine);
}

// These loops belong to no sound group, so they heed the player's switch and the pause themselves. A wreck idles on.
void ZevoBasicEffects::FollowCar(AudioSource& source) const {
    source.GetNode().SetPosition(playerObject->getPosition());
    SoundComponent* sound = GameLuncherEntry::Sound;
    source.Mute = Time::Delta() == 0 || (sound && UniversalSoundExtension::IsMuted(*sound, UniversalSoundExtension::SoundGroupName));
}

bool ZevoBasicEffects::IsSkidding(const ZevoWheel& wheel) const {
    if (!wheel.isTouchingGround()) return false;
    const Vec3 velocity = wheel.getRelativeVelocity();
    const auto [slower, faster] = std::minmax({std::abs(wheel.getForwardSpinVelocity()), std::abs(velocity.z)});
    // Near zero a ratio would call almost anything a skid, so the faster speed alone decides: with
    // a limit of 1, spin 0 at ground speed 5 skids, while 0.3 against 0.6 doesn't.
    if (slower < minVelocity) return faster >= minVelocity;
    // With the default limits, 10 against 16 skids because 16 is at least 15, and 10 against 14
    // doesn't. Moving 3 sideways and 4 forward is a sideways share of 0.6, which skids even when
    // tread and ground speed match.
    return faster >= slower * spinVelocityDifference || std::abs(Normalized({velocity.x, 0, velocity.z}).x) >= minLateralDelta;
}

void ZevoBasicEffects::ShowSkid(Tyre& tyre, bool isSkidding) {
    const Vec3 contact = tyre.Wheel->AxleBody().GetNode().Position() - Axis::Up * (tyre.Wheel->wheelRadius * ContactDepth);
    if (isSkidding) {
        // A new skid gets its own trail, so that separate marks aren't joined by a line.
        if (!tyre.SkidMark && skidMarkTemplate) tyre.SkidMark = skidMarkTemplate->Instantiate(objectRoot.Get()).Get<TrailRenderer>();
        if (tyre.SkidMark) tyre.SkidMark->GetNode().SetPosition(contact);
    } else if (TrailRenderer* finished = std::exchange(tyre.SkidMark, nullptr).Get()) {
        finished->Emitting = false;
        // The node goes only after the trail's lifetime, so that what is already drawn doesn't
        // vanish at once.
        finished->CallLater(finished->Lifetime, [finished] { finished->GetNode().Destroy(); });
    }
    if (!tyre.Smoke) return;
    tyre.Smoke->GetNode().SetPosition(contact);
    if (tyre.Smoke->IsPlaying() != isSkidding) isSkidding ? tyre.Smoke->Play() : tyre.Smoke->Stop();
}

}  // namespace rt::VyRace
