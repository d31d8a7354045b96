/*
 * Turns single cells of a part together with their ports, and tests whether two neighbouring cells
 * link.
 */
#include "combat/build/parts/CarPartGridData.h"

#include <algorithm>

#include "engine/scene/data/Fields.h"

namespace rt::Combat {

IVec2 StepOf(CombatDirectionEnum direction) {
    IVec2 step{1, 0};
    for (int turn = 0; turn < static_cast<int>(direction); ++turn) step = TurnClockwise(step);
    return step;
}

bool CarPartGridData::IsCanLinked(CombatDirectionEnum direction, const CarPartGridData& other) const {
    // May exceed 3, which GetPortState wraps: Left gives 2 + 2 = 4, read as Right.
    const int opposite = static_cast<int>(direction) + DirectionCount / 2;
    return PortIsActivated(direction) && other.GetPortState(opposite) == 1;
}

void CarPartGridData::ClockwiseSpin(IVec2 pivot) {
    InternalPos = pivot + TurnClockwise(InternalPos - pivot);
    // The last port moves to the front, so an open Right port becomes the Down port.
    std::ranges::rotate(PortStates, PortStates.end() - 1);
}

void CarPartGridData::ResetDirectionToRight(IVec2 pivot, int fromDirection) {
    // From 3 it takes one turn, from 0 a full circle.
    for (int turn = fromDirection; turn < DirectionCount; ++turn) ClockwiseSpin(pivot);
}

void CarPartGridData::Describe(Fields& fields) {
    fields("InternalPos", InternalPos);
    fields("IsValid", IsValid);
    fields("PortStates", PortStates);
}

}  // namespace rt::Combat
