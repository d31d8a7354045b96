/*
 * Decodes an animated WebP clip frame by frame into a texture. Play opens a decoder over the
 * clip's bytes and shows the first frame; updates then run down the time left and decode further
 * once it is used up. Having a decoder is what counts as playing, so the end of a clip or a
 * decoding error drops it, while the texture keeps its last picture.
 */
#include "engine/render/effects/VideoPlayer.h"

#include <webp/demux.h>

#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

// Without this minimum, a looping clip whose frames last 0 would hold ShowDueFrame in its loop
// forever.
constexpr int ShortestFrame = 10;  ///< milliseconds; a still picture has no duration at all

WebPData DataOf(const std::string& bytes) { return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}; }

}  // namespace

VideoClip::VideoClip(const std::string& path, std::string bytes) : _bytes(std::move(bytes)) {
    if (!WebPGetInfo(DataOf(_bytes).bytes, _bytes.size(), &_width, &_height)) throw AssetError(path, "it is no WebP file");
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    // Comes first, because the decoder reads the old clip's bytes in place.
    Stop();
    _clip = std::move(clip);
}

void VideoPlayer::Play() {
    WebPAnimDecoderOptions options;
    if (!_clip || !WebPAnimDecoderOptionsInit(&options)) return;
    options.color_mode = MODE_rgbA;
    const WebPData data = DataOf(_clip->Bytes());
    _decoder = {WebPAnimDecoderNew(&data, &options), WebPAnimDecoderDelete};
    if (!_decoder) return Log::Error("The clip of '{}' is damaged.", GetNode().Name());

    if (!_texture || _texture->Width() != _clip->Width() || _texture->Height() != _clip->Height())
        _texture = std::make_shared<Texture>(_clip->Width(), _clip->Height());
    _frameLeft = 0;
    _frameEnd = 0;
    ShowDueFrame();
}

void VideoPlayer::OnEnable() {
    if (PlayOnEnable) Play();
}

void VideoPlayer::OnUpdate() {
    if (!IsPlaying()) return;
    _frameLeft -= Time::UnscaledDelta();
    ShowDueFrame();
}

void VideoPlayer::ShowDueFrame() {
    // Lateness carries over: 10 ms late, a frame of 40 ms gets 30. A longer delay decodes several
    // frames in one call, as the decoder gives them only in order.
    while (_frameLeft <= 0) {
        if (!WebPAnimDecoderHasMoreFrames(_decoder.get())) {
            if (!Looping) return Stop();
            WebPAnimDecoderReset(_decoder.get());
            // The decoder's timestamps start from 0 again after a reset.
            _frameEnd = 0;
        }
        uint8_t* pixels = nullptr;
        const int frameStart = _frameEnd;
        if (!WebPAnimDecoderGetNext(_decoder.get(), &pixels, &_frameEnd)) {
            Log::Error("The clip of '{}' is damaged.", GetNode().Name());
            return Stop();
        }
        _frameLeft += float(std::max(_frameEnd - frameStart, ShortestFrame)) / 1000;
        _texture->Write({0, 0, _texture->Width(), _texture->Height()}, {reinterpret_cast<const Pixel*>(pixels), _texture->Pixels().size()});
    }
}

void VideoPlayer::Describe(Fields& fields) {
    fields("Clip", _clip);
    fields("Looping", Looping);
    fields("PlayOnEnable", PlayOnEnable);
}

}  // namespace rt
