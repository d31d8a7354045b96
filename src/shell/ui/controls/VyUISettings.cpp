/*
 * Loads the click sound settings on first use and serves that one copy for the rest of the run.
 */
#include "shell/ui/controls/VyUISettings.h"

#include "engine/scene/data/Assets.h"
#include "engine/scene/data/Fields.h"

namespace rt {

const VyUISettings& VyUISettings::Instance() {
    // Initialised once, even with several threads asking. If the asset does not load, the defaults
    // 10000 and 10001 stay for the whole run, as loading is not tried again.
    static const VyUISettings settings = [] {
        const auto asset = Assets::Load<VyUISettings>("Assets/Resources/VyUISettings.asset");
        return asset ? *asset : VyUISettings{};
    }();
    return settings;
}

void VyUISettings::Describe(Fields& fields) {
    fields("DefaultSoundIdOfClicking", _defaultSoundIdOfClicking);
    fields("DefaultSoundIdOfClickWrong", _defaultSoundIdOfClickWrong);
}

}  // namespace rt
