#pragma once

#include <memory>
#include <string>

#include "engine/render/surface/Texture.h"
#include "engine/scene/Component.h"

struct WebPAnimDecoder;

namespace rt {

/// An animated WebP file, still compressed.
class VideoClip {
public:
    /// Throws `AssetError` for anything else.
    VideoClip(const std::string& path, std::string bytes);

    const std::string& Bytes() const { return _bytes; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    std::string _bytes;
    int _width = 0, _height = 0;
};

/// Plays a clip into a texture, on unscaled time.
class VideoPlayer : public Component {
public:
    bool Looping = true;
    bool PlayOnEnable = false;

    const std::shared_ptr<VideoClip>& Clip() const { return _clip; }
    /// Stops; none drops the clip.
    void SetClip(std::shared_ptr<VideoClip> clip);

    /// From the start; the first frame shows at once.
    void Play();
    void Stop() { _decoder.reset(); }
    bool IsPlaying() const { return _decoder != nullptr; }

    /// Of the clip's size, and none before the first `Play`. Playing a clip of another size replaces it.
    const std::shared_ptr<Texture>& TargetTexture() const { return _texture; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ShowDueFrame();

    std::shared_ptr<VideoClip> _clip;
    std::shared_ptr<Texture> _texture;
    std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> _decoder{nullptr, nullptr};
    float _frameLeft = 0;  ///< seconds until the next frame is due
    int _frameEnd = 0;     ///< milliseconds into the clip at which the shown frame ends
};

}  // namespace rt
