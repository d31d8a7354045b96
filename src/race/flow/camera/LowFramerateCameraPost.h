#pragma once

#include "engine/render/components/Camera.h"

namespace rt::VyRace {

/// Lets only every fifth frame of its camera through, which makes the rear-view mirror cheap.
class LowFramerateCameraPost : public CameraFilter {
public:
    bool PassesFrame() override { return ++_fpsAddition % _fsnInterval == 0; }

private:
    static constexpr int _fsnInterval = 5;

    int _fpsAddition = 0;
};

}  // namespace rt::VyRace
