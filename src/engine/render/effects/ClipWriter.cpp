/*
 * Feeds frames to libwebp's animation encoder, each stamped with its time since the start, and
 * writes the assembled clip to a file. The count of accepted frames is the only clock: Add stamps
 * a frame before counting it, and Save stamps the end of the last one.
 */
#include "engine/render/effects/ClipWriter.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <cmath>

#include "engine/core/files/Files.h"
#include "engine/render/output/GraphicsError.h"
#include "engine/render/output/Picture.h"

namespace rt {

ClipWriter::ClipWriter(int width, int height, float framesPerSecond, float quality)
    : _encoder(WebPAnimEncoderNew(width, height, nullptr), WebPAnimEncoderDelete), _framesPerSecond(framesPerSecond), _quality(quality) {
    // The negated comparison refuses NaN as well as 0 and negative rates.
    if (!_encoder || !(framesPerSecond > 0)) throw GraphicsError("Can not record a clip", "its size and frame rate must be positive");
}

void ClipWriter::Add(const Texture& frame) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, _quality) || !WebPPictureInit(&picture))
        throw GraphicsError("Can not record a clip", "the WebP library refuses these settings");
    // Has to be set before the import, which would otherwise convert the pixels to YUV.
    picture.use_argb = 1;
    picture.width = frame.Width();
    picture.height = frame.Height();
    const std::vector<Pixel> pixels = Unpremultiplied(frame);
    const bool added = WebPPictureImportRGBA(&picture, &pixels.data()->R, frame.Width() * int(sizeof(Pixel))) &&
                       WebPAnimEncoderAdd(_encoder.get(), &picture, Milliseconds(), &config);
    // Freed before the check, so that a throw does not leak the picture.
    WebPPictureFree(&picture);
    if (!added) throw GraphicsError("Can not record a frame", WebPAnimEncoderGetError(_encoder.get()));
    ++_frames;
}

void ClipWriter::Save(const std::filesystem::path& file) {
    WebPData data{};
    // A null frame ends the animation, and its time gives the last frame its length.
    if (!WebPAnimEncoderAdd(_encoder.get(), nullptr, Milliseconds(), nullptr) || !WebPAnimEncoderAssemble(_encoder.get(), &data))
        throw GraphicsError("Can not finish " + file.string(), WebPAnimEncoderGetError(_encoder.get()));
    const bool written = Files::Write(file, {reinterpret_cast<const char*>(data.bytes), data.size});
    WebPDataClear(&data);
    if (!written) throw GraphicsError("Can not write " + file.string(), std::generic_category().message(errno));
}

// Rounding from the count keeps errors from adding up: at 30 frames per second the stamps are 0,
// 33, 67, 100.
int ClipWriter::Milliseconds() const { return int(std::lround(float(_frames) * 1000 / _framesPerSecond)); }

}  // namespace rt
