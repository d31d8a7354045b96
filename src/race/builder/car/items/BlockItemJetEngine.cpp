/*
 * Burns for the item's duration by adding a constant acceleration in each fixed step, with flame
 * and sound started alongside. The start and the end of a burn both go through OnExit, which can
 * run repeatedly. The manager shares ownership of the timeline, so the callbacks hold handles
 * rather than bare pointers.
 */
#include "race/builder/car/items/BlockItemJetEngine.h"

#include "engine/core/Log.h"
#include "framework/sound/SoundComponent.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "shell/GameLuncherEntry.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt::VyRace {

namespace {

constexpr float SoundFadeOut = 0.25f;  ///< seconds

}  // namespace

void BlockItemJetEngine::OnInit() {
    // The base call copies the configured duration, which the burn needs. Without a jet config the
    // engine still pushes with its default force, but silently.
    BlockItem::OnInit();
    _fireParticle = FindInChildren<ParticleSystem>();
    if (_fireParticle) _fireParticle->Stop();
    const auto* config = dynamic_cast<const BlockJetEngineSo*>(Config().get());
    if (!config) return Log::Error("'{}' is a jet engine, but its block is not a BlockJetEngineSo.", GetNode().Path());
    _force = config->Force;
    mSoundId = config->SoundId;
}

void BlockItemJetEngine::OnItemStart(CarBuilderEntity& /*effectTarget*/) {
    if (!_effector) return;
    // Ends a burn that is still running. After CreateTimeline it would stop the new one instead,
    // and the old sound's id would be overwritten.
    OnExit();
    CreateTimeline();
    if (_fireParticle) _fireParticle->Play();
    if (mSoundId >= 0 && GameLuncherEntry::Sound)
        engineSoundPlayId = UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, mSoundId);
}

void BlockItemJetEngine::CreateTimeline() {
    TimelineItem burn{_duration};
    burn.OnUpdate([body = Handle(&_effector->GetCarRigidbody()), push = Axis::Forward * _force] {
        if (body) body->AddForce(push, ForceMode::Acceleration);
    });
    burn.OnComplete([self = Handle(this)] {
        if (!self) return;
        self->_cd = 1;
        self->_invalid = true;
        self->OnExit();
    });
    _assistTimeline = MlTimelineManager::Instance().CreateTimeline();
    _assistTimeline->Append(std::move(burn));
}

void BlockItemJetEngine::OnExit() {
    if (_assistTimeline) _assistTimeline->Stop();
    if (_fireParticle) _fireParticle->Stop();
    // Clearing the id makes a second call leave the sound alone.
    const std::optional<int> playing = std::exchange(engineSoundPlayId, std::nullopt);
    if (playing && GameLuncherEntry::Sound) GameLuncherEntry::Sound->StopSound(*playing, SoundFadeOut);
}

}  // namespace rt::VyRace
