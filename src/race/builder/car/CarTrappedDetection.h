#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rt::VyRace {

class CarCtrl;
class CarBuilderEntity;

/// A verdict on the player's car, for the unstuck dialog: at every verdict while the car is trapped, and once when it has
/// come free. Immediate.
struct CarTrappedEventArgs {
    Handle<CarCtrl> Car;
    bool IsTrapped = false;
};

/// Notices that a car has hardly moved although its motor ran. Its time passes only while the player holds "go" in a race.
class CarTrappedDetection : public Component {
public:
    void Init(CarBuilderEntity& car);

private:
    struct CarTrapDataDelta {
        Vec3 PositionDelta;
        float MotorDelta;
    };

    void OnUpdate() override;
    void Sample();
    bool IsTrapped() const;

    Handle<CarCtrl> _carCtrl;
    Vec3 _lastPosition{0};
    float _intervalAddi = 0;  ///< seconds since the last sample
    int _fps = 0;
    std::size_t _cachedPositionLength = 0;         ///< samples in a full window
    std::deque<CarTrapDataDelta> _cachedTrapData;  ///< the window, oldest first
    bool mLastTrappedState = false;
};

}  // namespace rt::VyRace
