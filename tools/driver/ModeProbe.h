#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "shell/GameMode.h"

namespace rt::driver {

/// What the driver reads of a game mode. It only looks: nothing here changes the game. By itself it sees an empty mode.
class ModeProbe {
public:
    struct Piece {
        int Id, Column, Row;
    };
    struct Car {
        bool IsPlayer;
        Vec3 Position, Velocity;
    };

    /// A probe's file defines one of these to make it known.
    struct Entry {
        Entry(GameContentTypeEnum mode, std::unique_ptr<const ModeProbe> probe);
    };

    /// Of the mode being played.
    static const ModeProbe& Current();

    virtual ~ModeProbe() = default;

    /// The class of the flow's current state.
    virtual std::string Flow() const { return ""; }
    virtual std::vector<Piece> Grid() const { return {}; }
    virtual std::vector<Car> Cars() const { return {}; }

    // Screen pixels from the bottom left; none for what is not on the screen.
    virtual std::optional<Vec2> CellPoint(int /*column*/, int /*row*/) const { return {}; }
    virtual std::optional<Vec2> PaletteItemPoint(int /*id*/) const { return {}; }
    /// How far from the finger, in pixels, a piece hangs that is picked up at this point.
    virtual Vec2 DragOffset(Vec2 /*pressed*/) const { return Vec2(0); }
};

}  // namespace rt::driver
