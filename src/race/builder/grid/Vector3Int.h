#pragma once

#include <string>

namespace rt {
class Fields;
}

namespace rt::VyRace {

/// A cell of the board: `y` is its row, `z` its column, and `x` is always 0.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int row, int column) : y(row), z(column) {}
    constexpr Vector3Int(int depth, int row, int column) : x(depth), y(row), z(column) {}

    bool operator==(const Vector3Int&) const = default;
    std::string ToString() const;
    void Describe(Fields& fields);
};

struct BuilderConstant {
    /// The edge of a cell, in the grid's own space.
    static constexpr float UnitSlotSize = 1;
    static constexpr Vector3Int BuilderGridVector3{7, 7};
};

}  // namespace rt::VyRace
