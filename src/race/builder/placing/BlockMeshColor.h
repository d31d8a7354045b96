#pragma once

#include <optional>
#include <vector>

#include "engine/core/values/Color.h"
#include "engine/scene/Component.h"

namespace rt {
class MeshRenderer;
}

namespace rt::VyRace {

/// Tints and fades all the meshes of a block, leaving other users of their materials as they are.
class BlockMeshColor : public Component {
public:
    /// Collects the meshes, and shows them in their own colours.
    void Init();
    /// Collects the meshes again, as after a change of skin, and keeps the tint.
    void RefreshMesh();

    void SetColor(Color color);
    /// Back to their own colours, and opaque.
    void ResetColor();
    /// The queue is the shared material's, and holds for all its users until `ResetColor`.
    void SetAlphaOpacity(float alpha, int renderQueue);

private:
    std::vector<Handle<MeshRenderer>> _meshes;
    std::optional<Color> _curColor;
};

}  // namespace rt::VyRace
