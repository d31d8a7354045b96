/*
 * Keeps a list of registered voices and passes each one's loudness, side and running state to the
 * sound card once a frame. Voices advance even without a card, so playback keeps its timing in
 * silence. The mixer holds plain pointers, so a voice has to be removed before it dies.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <vector>

#include "engine/audio/SoundCard.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"

namespace rt {
namespace {

struct Mixer {
    std::vector<Voice*> Voices;
    std::unique_ptr<SoundCard> Card;
    Vec3 ListenerPosition{0};
    Vec3 ListenerRight{1, 0, 0};
};

Mixer& TheMixer() {
    // Built on first use, so it exists however early a voice registers.
    static Mixer mixer;
    return mixer;
}

/// A spatial sound fades evenly with its distance, and comes from its side.
SoundCard::Mix MixOf(const Voice& voice, const Mixer& mixer) {
    // Closer than this, the side fades to the centre: a source 0.5 to the right pans 0.5 / 1 =
    // 0.5, one 4 to the right pans 4 / 4 = 1.
    constexpr float CentredWithin = 1;  // world units
    const Vec3 offset = voice.Position - mixer.ListenerPosition;
    const float distance = glm::length(offset), blend = std::clamp(voice.SpatialBlend, 0.f, 1.f);
    // At distance 5 of 20, a fully spatial voice loses 0.25 of its gain. A MaxDistance of 0 takes
    // the other branch, so nothing is divided by zero.
    const float lost = distance < voice.MaxDistance ? distance / voice.MaxDistance : 1;
    return {.Gain = voice.Gain() * (1 - blend * lost),
            .Pan = blend > 0 ? blend * glm::dot(offset, mixer.ListenerRight) / std::max(distance, CentredWithin) : 0,
            .Running = voice.IsPlaying() && !Time::Suspended};
}

}  // namespace

bool Audio::OpenDevice() {
    TheMixer().Card = SoundCard::Open();
    if (!TheMixer().Card) Log::Warning("There is no sound card; the game plays in silence.");
    return TheMixer().Card != nullptr;
}

void Audio::CloseDevice() { TheMixer().Card.reset(); }

void Audio::Update() {
    Mixer& mixer = TheMixer();
    for (Voice* voice : mixer.Voices) {
        // The card first, so that a voice started in this frame is heard from its very beginning.
        if (mixer.Card && voice->Clip()) mixer.Card->Follow(*voice, MixOf(*voice, mixer));
        if (!Time::Suspended) voice->Advance(Time::UnscaledDelta());
    }
}

void Audio::SetListener(const Vec3& position, const Quat& rotation) {
    TheMixer().ListenerPosition = position;
    TheMixer().ListenerRight = rotation * Vec3(1, 0, 0);
}

void Audio::Add(Voice& voice) { TheMixer().Voices.push_back(&voice); }

void Audio::Remove(Voice& voice) {
    // The card must let go of the voice before its owner destroys it.
    Silence(voice);
    std::erase(TheMixer().Voices, &voice);
}

void Audio::Silence(const Voice& voice) {
    if (TheMixer().Card) TheMixer().Card->Release(voice);
}

}  // namespace rt
