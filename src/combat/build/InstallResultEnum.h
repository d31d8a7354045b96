#pragma once

namespace rt::Combat {

/// Why a part can or cannot stand where it was dropped.
enum class InstallResultEnum {
    Success,
    ExistMainBody,        ///< a car has only one
    ExistOtherPart,       ///< one of its cells is taken
    PivotNotInContainer,  ///< it was not dropped on the board at all
    CellNotInContainer,   ///< it sticks out over the edge
    NotInGuidePos,        ///< the tutorial wants it elsewhere
};

}  // namespace rt::Combat
