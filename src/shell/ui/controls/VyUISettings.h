#pragma once

#include "engine/scene/data/Asset.h"

namespace rt {

class Fields;

/// The built-in asset that names the click sounds, as rows of the UISound table.
class VyUISettings : public Asset {
public:
    static const VyUISettings& Instance();
    static int DefaultSoundIdOfClicking() { return Instance()._defaultSoundIdOfClicking; }
    static int DefaultSoundIdOfClickWrong() { return Instance()._defaultSoundIdOfClickWrong; }

    void Describe(Fields& fields) override;

private:
    int _defaultSoundIdOfClicking = 10000;
    int _defaultSoundIdOfClickWrong = 10001;
};

}  // namespace rt
