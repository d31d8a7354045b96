/*
 * Sets up the ports of one cell of a block, keeps their facings in step with the block's rotation,
 * and passes their news up to the block. The direction of a port is not configured but read from
 * where its node lies around the slot's centre.
 */
#include "race/builder/grid/Slot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Node.h"
#include "race/builder/grid/Block.h"

namespace rt::VyRace {
namespace {

constexpr float QuarterTurn = 90;

Direction NearestSide(Vec3 offset) {
    // A tie goes to the horizontal side: an offset of y 0.5 and z 0.5 counts as Right.
    if (std::abs(offset.z) >= std::abs(offset.y)) return offset.z < 0 ? Direction::Left : Direction::Right;
    return offset.y < 0 ? Direction::Bottom : Direction::Top;
}

}  // namespace

void Slot::Init(bool isRoot, VyRace::Block& block) {
    if (std::exchange(_wasInit, true)) return;
    IsRoot = isRoot;
    Block = &block;
    InitPort();
}

void Slot::InitPort() {
    _ports = GetNode().FindAllInChildren<SlotPort>();
    AdjustPorts();
    for (SlotPort* port : _ports) {
        port->Init(IsRoot, *this);
        port->Delegate = this;
    }
}

/// Puts each port exactly on the middle of its side, so that the ports of two neighbours coincide.
void Slot::AdjustPorts() {
    for (SlotPort* port : _ports) {
        port->OriginalPortDirection = port->AdjustDirection = NearestSide(port->GetNode().LocalPosition());
        // A step from cell (0, 0) gives the side as a unit offset: Top is y 1, z 0, so its port
        // goes to y 0.5.
        const Vector3Int step = Neighbour({}, port->AdjustDirection);
        port->GetNode().SetLocalPosition(Vec3(0, step.y, step.z) * (BuilderConstant::UnitSlotSize / 2));
    }
}

bool Slot::IsAnyPortOnRootPath() const { return std::ranges::any_of(_ports, &SlotPort::OnRootPath); }

void Slot::Rotate(float degress) {
    // Only the change since the last angle is applied: 0 to 90 gives 1 and turns Top to Left, and
    // back to 0 gives -1 and restores Top.
    const int quarterTurns = int(std::floor((degress - _degress) / QuarterTurn));
    for (SlotPort* port : _ports) port->AdjustDirection = Turned(port->AdjustDirection, quarterTurns);
    _degress = degress;
}

void Slot::OnPortJoint(SlotPort&) {
    if (Delegate) Delegate->OnSlotJoint();
}

void Slot::OnPortJointBreak(SlotPort*) {
    if (Delegate) Delegate->OnSlotJointBreak();
}

void Slot::OnRootPathChanged(bool) {
    // Sends the state of the whole slot, not the port's flag, since another port may still be on
    // the path.
    if (Delegate) Delegate->OnRootPathChanged(IsOnRootPath());
}

}  // namespace rt::VyRace
