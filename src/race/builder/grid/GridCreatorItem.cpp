/*
 * Shows one of a cell's three meshes and disables the others, so a change of colour needs no
 * clearing first.
 */
#include "race/builder/grid/GridCreatorItem.h"

#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/data/Fields.h"

namespace rt::VyRace {

void GridCreatorItem::Show(const Handle<MeshRenderer>& look) {
    // A look without a mesh matches none, which leaves the cell blank.
    for (MeshRenderer* mesh : {_whiteMesh.Get(), _blueMesh.Get(), _greenMesh.Get()}) {
        if (mesh) mesh->SetEnabled(mesh == look.Get());
    }
}

void GridCreatorItem::Describe(Fields& fields) {
    fields("White", _whiteMesh);
    fields("Blue", _blueMesh);
    fields("Green", _greenMesh);
}

}  // namespace rt::VyRace
