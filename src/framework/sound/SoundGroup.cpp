/*
 * Plays the sounds of one group within its limit of voices. Play first makes room, then starts a
 * voice and calls Update, which brings group settings and node positions to each voice and drops
 * those that have ended. A sound stays in the list while it is playing or paused.
 */
#include "framework/sound/SoundGroup.h"

#include <algorithm>

#include "engine/scene/data/Fields.h"

namespace rt {

void SoundGroup::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Mute", Mute);
    fields("Volume", Volume);
    fields("VoiceCount", VoiceCount);
}

void SoundGroup::Play(int serialId, std::shared_ptr<AudioClip> clip, const PlaySoundParams& params) {
    if (!MakeRoom(params.Priority)) return;
    const auto voice = std::make_shared<Voice>();
    voice->Loop = params.Loop;
    voice->SpatialBlend = params.SpatialBlend;
    voice->Play(std::move(clip), params.FadeInSeconds);
    _sounds.push_back({serialId, params, static_cast<bool>(params.BindingNode), voice});
    Update();
}

bool SoundGroup::MakeRoom(int priority) {
    // With VoiceCount at 0 the list is empty, no weakest sound is found, and the new one is
    // refused.
    if (std::ssize(_sounds) < VoiceCount) return true;
    // What is silent goes first, then the oldest of the least important.
    const auto weakest = std::ranges::min_element(
        _sounds, {}, [](const Sound& sound) { return std::pair(sound.Output->IsPlaying(), sound.Params.Priority); });
    // A sound that isn't playing gives way whatever its priority; among playing ones, 5 yields to
    // 5 but not to 4.
    if (weakest == _sounds.end() || (weakest->Output->IsPlaying() && weakest->Params.Priority > priority)) return false;
    _sounds.erase(weakest);
    return true;
}

void SoundGroup::Update() {
    for (const Sound& sound : _sounds) {
        sound.Output->Mute = Mute;
        sound.Output->Volume = Volume * sound.Params.VolumeInSoundGroup;
        // IsBound remembers that a node was given, so a sound whose node is gone is stopped, while
        // one that never had a node plays on.
        if (!sound.IsBound) continue;
        if (const Node* node = sound.Params.BindingNode.Get(); node && node->IsActive()) {
            sound.Output->Position = node->Position();
        } else {
            sound.Output->Stop();
        }
    }
    _sounds.remove_if([](const Sound& sound) { return !sound.Output->IsPlaying() && !sound.Output->IsPaused(); });
}

}  // namespace rt
