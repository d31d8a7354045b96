/*
 * Keeps a part's cells and its direction in step by turning them together, one quarter at a time.
 */
#include "combat/build/parts/CarPartShapeData.h"

#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt::Combat {

void CarPartShapeData::Describe(Fields& fields) {
    fields("ShapeRangeSize", ShapeRangeSize);
    fields("ShapeGridDataList", ShapeGridDataList);
    fields("IsAutoCenterOfMass", IsAutoCenterOfMass);
    fields("CenterOfMass", CenterOfMass);
}

Vec3 CarPartShapeData::GetCorePivotWorldPos() const { return GetNode().Position(); }

IVec2 CarPartShapeData::GetShapeCenterInnerPos() const {
    // Rounds down for even sizes: a 3 by 2 box gives (1, 0), and one turn makes that (0, -1).
    IVec2 center = (ShapeRangeSize - 1) / 2;
    for (int turn = 0; turn < DirectionValue; ++turn) center = TurnClockwise(center);
    return center;
}

Vec3 CarPartShapeData::DirectionAngles() const { return {90.0f * static_cast<float>(DirectionValue), 0, 0}; }

void CarPartShapeData::SelfClockwiseSpinOnce() {
    for (CarPartGridData& cell : ShapeGridDataList) cell.ClockwiseSpin();
    DirectionValue = WrapDirection(DirectionValue + 1);
}

// Turns clockwise only, so going from 1 to 0 takes three turns; -1 counts as 3.
void CarPartShapeData::ClockwiseSpinToDirection(int direction) {
    while (DirectionValue != WrapDirection(direction)) SelfClockwiseSpinOnce();
}

}  // namespace rt::Combat
