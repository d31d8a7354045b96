#pragma once

#include "race/flow/entities/RaceDefaultEntityLogic.h"

namespace rt::VyRace {

/// A coin that jumps out of the winner's box and spins on the podium until it is claimed.
class BoxGoldEntity : public RaceDefaultEntityLogic {
public:
    /// Flies to the screen's gold counter and hides there.
    void Claim();

private:
    void OnShow() override;
    void OnHide(bool isShutdown) override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;
    Vec3 CounterPosition() const;
};

}  // namespace rt::VyRace
