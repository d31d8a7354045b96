/*
 * Gives each sound a serial id at once and starts it later, when its request on the resource queue
 * runs. Until then the id is kept in _loading; afterwards the sound is found by searching the
 * groups' voices. Stopping, pausing and resuming therefore work by id alone.
 */
#include "framework/sound/SoundComponent.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/data/Fields.h"
#include "framework/resource/ResourceComponent.h"

namespace rt {

void SoundComponent::Describe(Fields& fields) { fields("Groups", _groups); }

SoundGroup* SoundComponent::GetSoundGroup(std::string_view name) {
    const auto found = std::ranges::find(_groups, name, &SoundGroup::Name);
    return found == _groups.end() ? nullptr : &*found;
}

int SoundComponent::PlaySound(const std::string& assetName, std::string_view groupName, int loadPriority, const PlaySoundParams& params) {
    const int serialId = ++_lastSerialId;
    _loading.insert(serialId);
    // The group name is copied because the caller's view may be gone when the request runs.
    Require<ResourceComponent>().Enqueue(loadPriority, [=, this, groupName = std::string(groupName)] {
        // The id is missing when the sound was stopped or paused while waiting, and then it must
        // not start.
        if (_loading.erase(serialId) == 0) return;
        SoundGroup* group = GetSoundGroup(groupName);
        auto clip = Assets::Load<AudioClip>(assetName);
        if (!group || !clip) return Log::Warning("Can not play sound '{}' in group '{}'.", assetName, groupName);
        group->Play(serialId, std::move(clip), params);
    });
    return serialId;
}

void SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    _loading.erase(serialId);
    if (Voice* voice = GetVoice(serialId)) voice->Stop(fadeOutSeconds);
}

// Pausing a sound that is still waiting cancels it, so a later ResumeSound finds no voice for it.
void SoundComponent::PauseSound(int serialId, float fadeOutSeconds) {
    _loading.erase(serialId);
    if (Voice* voice = GetVoice(serialId)) voice->Pause(fadeOutSeconds);
}

void SoundComponent::ResumeSound(int serialId, float fadeInSeconds) {
    if (Voice* voice = GetVoice(serialId)) voice->Resume(fadeInSeconds);
}

// Null for an id that is still loading, failed to load or is no longer held by a group; callers
// must check.
Voice* SoundComponent::GetVoice(int serialId) {
    for (SoundGroup& group : _groups) {
        const auto found = std::ranges::find(group._sounds, serialId, &SoundGroup::Sound::SerialId);
        if (found != group._sounds.end()) return found->Output.get();
    }
    return nullptr;
}

void SoundComponent::OnUpdate() {
    for (SoundGroup& group : _groups) group.Update();
}

}  // namespace rt
