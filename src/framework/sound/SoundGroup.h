#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/audio/Voice.h"
#include "engine/scene/Node.h"

namespace rt {

struct PlaySoundParams {
    bool Loop = false;
    /// When its group is full, a sound takes the place of one whose priority is no higher.
    int Priority = 0;
    float VolumeInSoundGroup = 1;
    float FadeInSeconds = 0;
    float SpatialBlend = 0;  ///< 0 is heard the same everywhere, 1 comes from the bound node
    /// The sound follows this node, and ends when the node is deactivated.
    Handle<Node> BindingNode;
};

/// Sounds that are muted and turned down together, and share a number of voices.
class SoundGroup {
public:
    std::string Name;
    bool Mute = false;
    float Volume = 1;
    int VoiceCount = 1;

    void Describe(Fields& fields);

private:
    friend class SoundComponent;

    struct Sound {
        int SerialId = 0;
        PlaySoundParams Params;
        bool IsBound = false;
        std::shared_ptr<Voice> Output;
    };

    void Play(int serialId, std::shared_ptr<AudioClip> clip, const PlaySoundParams& params);
    bool MakeRoom(int priority);
    void Update();

    std::list<Sound> _sounds;  ///< oldest first
};

}  // namespace rt
