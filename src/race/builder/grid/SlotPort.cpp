/*
 * Stores a port's partner and its root-path flag, and tells the slot of each write. Joining is
 * one-sided: the partner's own link has to be set separately.
 */
#include "race/builder/grid/SlotPort.h"

#include <utility>

#include "engine/scene/Node.h"
#include "race/builder/grid/Slot.h"

namespace rt::VyRace {
namespace {

// The square of 0.1, which spares a square root.
constexpr float TouchDistanceSquared = 0.01f;

}  // namespace

void SlotPort::Init(bool isRoot, VyRace::Slot& slot) {
    if (std::exchange(_wasInit, true)) return;
    IsRoot = isRoot;
    Slot = &slot;
}

void SlotPort::SetOnRootPath(bool onRootPath) {
    // Stored before the report, because the slot answers it by reading its ports' flags again.
    _onRootPath = onRootPath;
    if (Delegate) Delegate->OnRootPathChanged(onRootPath);
}

void SlotPort::SetPortJoined(SlotPort* port) {
    if (Delegate && port) Delegate->OnPortJoint(*port);
    if (Delegate && !port) Delegate->OnPortJointBreak(PortJoined());
    // Stored last, so that a listener still sees the old partner in PortJoined.
    _portJoined = port;
}

bool SlotPort::Touches(const SlotPort& other) const {
    const Vec3 gap = GetNode().Position() - other.GetNode().Position();
    return glm::dot(gap, gap) < TouchDistanceSquared;
}

}  // namespace rt::VyRace
