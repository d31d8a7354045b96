#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

/// A sound from an mp3 or wav file. It stays encoded until a sound card asks for its samples.
class AudioClip {
public:
    /// Throws an `AssetError` for bytes that are no sound.
    AudioClip(const std::string& path, std::string bytes);

    float Seconds() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }
    int SampleRate() const { return _sampleRate; }
    /// The whole sound, mixed down to one channel.
    std::vector<std::int16_t> Decode() const;

private:
    std::string _encoded;
    std::int64_t _frames = 0;
    int _sampleRate = 1;
};

}  // namespace rt
