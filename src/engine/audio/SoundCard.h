#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>

namespace rt {

class AudioClip;
class Voice;

/// The OpenAL side of Audio, private to this folder: a source for each voice that has a clip, a buffer for each clip that has been heard.
class SoundCard {
public:
    struct Mix {
        float Gain;
        float Pan;  ///< -1 left to 1 right
        bool Running;
    };

    /// None when there is no device.
    static std::unique_ptr<SoundCard> Open();

    SoundCard(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    /// Brings the voice's source in line with it.
    void Follow(const Voice& voice, const Mix& mix);
    void Release(const Voice& voice);

private:
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<const Voice*, unsigned> _sources;
    std::map<std::weak_ptr<AudioClip>, unsigned, std::owner_less<>> _buffers;
};

}  // namespace rt
