#pragma once

#include <memory>
#include <vector>

#include "race/builder/car/buffs/Buff.h"

namespace rt::VyRace {

/// The buffs of one car, which owns it.
class BuffManager {
public:
    explicit BuffManager(CarBuilderEntity& target) : _target(target) {}

    void AddBuff(std::unique_ptr<Buff> buff);
    void Update(float dt);
    /// Ends them all.
    void Destroy();

private:
    void End(std::size_t index);

    CarBuilderEntity& _target;
    std::vector<std::unique_ptr<Buff>> _buffs;
};

}  // namespace rt::VyRace
