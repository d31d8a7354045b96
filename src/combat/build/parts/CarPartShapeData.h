#pragma once

#include <ranges>
#include <vector>

#include "combat/build/parts/CarPartGridData.h"
#include "engine/scene/Component.h"

namespace rt::Combat {

/// The cells that a part covers and the ports through which it links, on the root of its template. The root stands at the
/// centre of the pivot cell, the lower left of the shape in direction 0.
class CarPartShapeData : public Component {
public:
    int DirectionValue = 0;                          ///< clockwise quarter turns from the way it is modelled
    IVec2 ShapeRangeSize{0};                         ///< the bounding box in direction 0
    std::vector<CarPartGridData> ShapeGridDataList;  ///< the whole bounding box, row by row
    bool IsAutoCenterOfMass = true;
    Vec3 CenterOfMass{0, 0.5f, 0.5f};  ///< local; used unless automatic

    void Describe(Fields& fields) override;

    /// The cells that belong to the part, as a view that follows its turns.
    auto GetShapeActivatedGridDataList() const { return ShapeGridDataList | std::views::filter(&CarPartGridData::IsValid); }
    Vec3 GetCorePivotWorldPos() const;
    /// The middle cell of the bounding box, from the pivot cell, in the current direction.
    IVec2 GetShapeCenterInnerPos() const;
    /// The local Euler angles of the root that show the current direction.
    Vec3 DirectionAngles() const;

    void SelfClockwiseSpinOnce();
    /// The direction is taken modulo 4.
    void ClockwiseSpinToDirection(int direction);
    void ResetDirectionToRight() { ClockwiseSpinToDirection(0); }
};

}  // namespace rt::Combat
