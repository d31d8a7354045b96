#pragma once

#include "engine/scene/Component.h"

namespace rt {
class MeshRenderer;
}

namespace rt::VyRace {

/// The look of one cell of the board. Its node is at the cell's low corner.
class GridCreatorItem : public Component {
public:
    /// Free.
    void EnableWhite() { Show(_whiteMesh); }
    /// Taken.
    void EnableBlue() { Show(_blueMesh); }
    /// A block here could be joined to its neighbour.
    void EnableGreen() { Show(_greenMesh); }

    void Describe(Fields& fields) override;

private:
    void Show(const Handle<MeshRenderer>& look);

    Handle<MeshRenderer> _whiteMesh;
    Handle<MeshRenderer> _blueMesh;
    Handle<MeshRenderer> _greenMesh;
};

}  // namespace rt::VyRace
