/*
 * Owns a car's running buffs. A buff starts as soon as it is added, is stepped by Update until it
 * turns invalid, and is ended by the Update after that.
 */
#include "race/builder/car/buffs/BuffManager.h"

#include <algorithm>

namespace rt::VyRace {

void BuffManager::AddBuff(std::unique_ptr<Buff> buff) {
    const auto isSameType = [&](const auto& other) { return other->Type() == buff->Type(); };
    const auto first = std::ranges::find_if(_buffs, isSameType);
    // The new buff's own limit counts: with a StackingCount of 1, the second of a type already
    // meets its StackType.
    if (first != _buffs.end() && std::ranges::count_if(_buffs, isSameType) >= buff->StackingCount) {
        switch (buff->StackType()) {
            case BuffStackType::Unit: return;
            case BuffStackType::ResetDuration: (*first)->RemainingTime = buff->Duration; break;
            case BuffStackType::AppendDuration: (*first)->RemainingTime += buff->Duration; break;
            case BuffStackType::None: break;
        }
    }
    Buff& added = *_buffs.emplace_back(std::move(buff));
    added.OnInit(_target);
    added.OnStart(_target);
}

void BuffManager::Update(float dt) {
    // Runs backwards, because End shifts later buffs down: removing index 2 moves only those
    // already visited.
    for (std::size_t index = _buffs.size(); index-- > 0;) _buffs[index]->Invalid() ? End(index) : _buffs[index]->OnUpdate(dt, _target);
}

void BuffManager::Destroy() {
    while (!_buffs.empty()) End(_buffs.size() - 1);
}

void BuffManager::End(std::size_t index) {
    // Moved out first, so the buff outlives its removal until OnExit has run.
    const std::unique_ptr<Buff> buff = std::move(_buffs[index]);
    _buffs.erase(_buffs.begin() + static_cast<std::ptrdiff_t>(index));
    buff->OnExit(_target);
}

}  // namespace rt::VyRace
