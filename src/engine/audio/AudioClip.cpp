/*
 * Checks an encoded sound when it is loaded and decodes it to 16-bit mono on request. Both steps
 * build a short-lived Decoder, which lets libsndfile read the clip's bytes through callbacks as if
 * they were a file. The constructor keeps just the length and sample rate, and Decode relies on
 * the limits checked there when it allocates.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>
#include <sndfile.hh>
#include <string_view>

#include "engine/scene/data/Asset.h"

namespace rt {
namespace {

/// Lets the decoder read from memory.
class Decoder {
public:
    // Only a view is kept, so the bytes must outlive the decoder.
    explicit Decoder(std::string_view bytes) : _bytes(bytes) {}

    SndfileHandle& File() { return _file; }

private:
    static Decoder& Self(void* self) { return *static_cast<Decoder*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Self(self)._bytes); }
    static sf_count_t Tell(void* self) { return Self(self)._position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Length(self) : 0;
        // Clamping keeps the position within the data: in 100 bytes, seeking 10 past the end stays
        // at 100. Read depends on this, because string_view::copy throws for a start beyond the
        // end.
        return Self(self)._position = std::clamp<sf_count_t>(origin + offset, 0, Length(self));
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        // Copies no more than is left, so a read at the end returns 0.
        const auto copied = static_cast<sf_count_t>(Self(self)._bytes.copy(static_cast<char*>(target), count, Tell(self)));
        Self(self)._position += copied;
        return copied;
    }

    std::string_view _bytes;
    sf_count_t _position = 0;
    SF_VIRTUAL_IO _access{Length, Seek, Read, nullptr, Tell};
    // Declared last on purpose: opening the file already calls the functions above, which need the
    // bytes, the position and the table to be initialised.
    SndfileHandle _file{_access, this};
};

}  // namespace

AudioClip::AudioClip(const std::string& path, std::string bytes) : _encoded(std::move(bytes)) {
    Decoder decoder(_encoded);
    if (decoder.File().error()) throw AssetError(path, decoder.File().strError());
    _frames = decoder.File().frames();
    _sampleRate = decoder.File().samplerate();
    if (_frames <= 0) throw AssetError(path, "the sound is empty");
    // What the header claims is allocated when the clip is first played, so a damaged one must not get that far.
    constexpr sf_count_t LongestSeconds = 15 * 60;
    constexpr int MostChannels = 8;
    // The rate is tested first, so the division never sees 0. It drops fractions: at 44100 Hz,
    // 900.5 seconds counts as 900 and passes.
    if (_sampleRate <= 0 || _frames / _sampleRate > LongestSeconds) throw AssetError(path, "the sound claims to be longer than 15 minutes");
    if (decoder.File().channels() < 1 || decoder.File().channels() > MostChannels)
        throw AssetError(path, "the sound has no plausible channels");
}

std::vector<std::int16_t> AudioClip::Decode() const {
    Decoder decoder(_encoded);
    const int channels = decoder.File().channels();
    std::vector<float> interleaved(_frames * channels);
    // Sized by the frames really read, so a file shorter than its header claims yields fewer
    // samples, not trailing silence.
    std::vector<std::int16_t> mono(decoder.File().readf(interleaved.data(), _frames));
    auto frame = interleaved.begin();
    for (std::int16_t& sample : mono) {
        const float mean = std::reduce(frame, frame + channels) / static_cast<float>(channels);
        // Stereo values 0.5 and -0.1 average 0.2, which becomes 6553. Decoded floats can exceed 1,
        // and without the clamp they would not fit 16 bits.
        sample = static_cast<std::int16_t>(std::clamp(mean, -1.f, 1.f) * std::numeric_limits<std::int16_t>::max());
        frame += channels;
    }
    return mono;
}

}  // namespace rt
