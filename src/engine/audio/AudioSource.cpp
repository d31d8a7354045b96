/*
 * Connects voices and the listener to scene nodes, copying their positions to the audio side in
 * the late update.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt {

void AudioSource::Describe(Fields& fields) {
    fields("Clip", SourceClip);
    fields("PlayOnEnable", PlayOnEnable);
    fields("Volume", Volume);
    fields("Pitch", Pitch);
    fields("Loop", Loop);
    fields("SpatialBlend", SpatialBlend);
    fields("MaxDistance", MaxDistance);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

// Done late, so that movement made in this frame's ordinary updates is already included.
void AudioSource::OnLateUpdate() { Position = GetNode().Position(); }

void AudioListener::OnLateUpdate() { Audio::SetListener(GetNode().Position(), GetNode().Rotation()); }

}  // namespace rt
