#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace rt {

/// A voice that sits on a node and falls silent with it.
class AudioSource final : public Component, public Voice {
public:
    std::shared_ptr<AudioClip> SourceClip;  ///< "Clip" in data files
    bool PlayOnEnable = false;

    using Voice::Play;
    void Play() { Play(SourceClip); }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
};

/// Makes its node the place that spatial sounds are heard from; it belongs on a camera.
class AudioListener final : public Component {
private:
    void OnLateUpdate() override;
};

}  // namespace rt
