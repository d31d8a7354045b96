#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "framework/sound/SoundGroup.h"

namespace rt {

/// Plays sounds in groups. A sound is known by its serial id, which it has before it is loaded; an id whose sound has
/// ended is ignored.
class SoundComponent : public FrameworkComponent {
public:
    void Describe(Fields& fields) override;

    /// Null for an unknown name.
    SoundGroup* GetSoundGroup(std::string_view name);

    int PlaySound(const std::string& assetName, std::string_view groupName, int loadPriority, const PlaySoundParams& params);
    /// A sound that is still loading never starts, whether it is stopped or paused.
    void StopSound(int serialId, float fadeOutSeconds = 0);
    void PauseSound(int serialId, float fadeOutSeconds = 0);
    void ResumeSound(int serialId, float fadeInSeconds = 0);

    /// The voice of a sound that is playing or paused.
    Voice* GetVoice(int serialId);

private:
    void OnUpdate() override;

    std::vector<SoundGroup> _groups;
    std::set<int> _loading;
    int _lastSerialId = 0;
};

}  // namespace rt
