/*
 * Mirrors voices onto OpenAL. Open makes the device and context that later calls work in. Follow
 * gives a voice a source the first time it sees it and afterwards only pushes the current mix and
 * play state to it, while Release drops the source. Decoded samples sit in buffers that BufferOf
 * caches by clip, so voices that play the same clip share one.
 */
#include "engine/audio/SoundCard.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

namespace rt {

std::unique_ptr<SoundCard> SoundCard::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // With no distance model, a source's position sets only its direction, and loudness comes from
    // Mix::Gain alone.
    alDistanceModel(AL_NONE);
    return std::make_unique<SoundCard>(device, context);
}

SoundCard::~SoundCard() {
    // Sources go first because OpenAL refuses to delete a buffer that a source still uses. In the
    // same way the context must stop being current before it is destroyed, and be destroyed before
    // its device closes.
    for (const auto& [voice, source] : _sources) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void SoundCard::Follow(const Voice& voice, const Mix& mix) {
    constexpr float LowestPitch = 0.01f;
    // A new entry starts as 0, which stands for no source yet. When OpenAL has none to give, the
    // entry stays 0 and the next call tries again.
    ALuint& source = _sources[&voice];
    if (!source) {
        alGenSources(1, &source);
        if (!source) return;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.Clip())));
        // The voice's clock may already be ahead: one that gets its source 1.5 seconds in joins
        // there. Clip and offset are set only here, so a voice that changes clip needs Release in
        // between.
        alSourcef(source, AL_SEC_OFFSET, voice.Time());
    }
    alSourcef(source, AL_GAIN, mix.Gain);
    alSourcef(source, AL_PITCH, std::max(LowestPitch, voice.Pitch));
    alSourcei(source, AL_LOOPING, voice.Loop);
    // On a half circle in front of OpenAL's own listener, who never moves.
    alSource3f(source, AL_POSITION, mix.Pan, 0, -std::sqrt(std::max(0.f, 1 - mix.Pan * mix.Pan)));

    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that reached AL_STOPPED is not started again, since the voice decides when its
    // sound is over.
    if (mix.Running && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
    if (!mix.Running && state == AL_PLAYING) alSourcePause(source);
}

void SoundCard::Release(const Voice& voice) {
    // A voice without an entry gives an empty node, and nothing happens.
    if (const auto entry = _sources.extract(&voice)) alDeleteSources(1, &entry.mapped());
}

unsigned SoundCard::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    if (const auto known = _buffers.find(clip); known != _buffers.end()) return known->second;
    // Runs only when a new clip comes in. The weak keys do not keep clips alive, and ordering by
    // owner keeps an expired key findable in the map.
    std::erase_if(_buffers, [](const auto& entry) {
        if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
        return entry.first.expired();
    });

    const std::vector<std::int16_t> samples = clip->Decode();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL wants bytes, not samples: 1000 samples are 2000 bytes. It copies them, so the vector
    // may go afterwards.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip->SampleRate());
    return _buffers[clip] = buffer;
}

}  // namespace rt
