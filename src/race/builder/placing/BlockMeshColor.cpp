/*
 * Writes tint and opacity into each mesh's own properties, while the render queue goes into the
 * material it shares. The chosen tint is remembered so that it can be laid over a newly collected
 * set of meshes.
 */
#include "race/builder/placing/BlockMeshColor.h"

#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace rt::VyRace {

void BlockMeshColor::Init() {
    // Forgotten first, or `RefreshMesh` would lay the old tint over the new meshes.
    _curColor.reset();
    RefreshMesh();
}

void BlockMeshColor::RefreshMesh() {
    const auto meshes = GetNode().FindAllInChildren<MeshRenderer>();
    _meshes.assign(meshes.begin(), meshes.end());
    if (_curColor) return SetColor(*_curColor);
    ResetColor();
}

void BlockMeshColor::SetColor(Color color) {
    _curColor = color;
    for (const Handle<MeshRenderer>& mesh : _meshes) {
        if (mesh) mesh->Properties.Tint = color;
    }
}

void BlockMeshColor::ResetColor() {
    _curColor.reset();
    for (const Handle<MeshRenderer>& mesh : _meshes) {
        if (mesh) mesh->Properties.Tint.reset();
    }
    SetAlphaOpacity(1, Material::OpaqueQueue);
}

void BlockMeshColor::SetAlphaOpacity(float alpha, int renderQueue) {
    for (const Handle<MeshRenderer>& mesh : _meshes) {
        if (!mesh) continue;
        mesh->Properties.Opacity = alpha;
        mesh->SharedMaterial()->RenderQueue = renderQueue;
    }
}

}  // namespace rt::VyRace
