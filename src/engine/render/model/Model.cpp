#include "engine/render/model/Model.h"

#include <malloc.h>

#include <map>
#include <tuple>

#include "engine/render/gl/DriverCode.h"

namespace rt {
namespace {

constexpr float PieceSize = 16;  ///< a model more than twice this long is cut into cubes of this size
constexpr float CollisionTolerance = 0.021f;

std::vector<std::shared_ptr<const Mesh>> bakedMeshes;

Bounds Around(std::span<const PlacedSolid> solids) {
    Bounds bounds = solids.empty() ? Bounds{} : solids.front().Extent();
    for (const PlacedSolid& solid : solids) bounds.Encapsulate(solid.Extent());
    return bounds;
}

bool IsLong(const Bounds& bounds) { return glm::any(glm::greaterThan(bounds.Size(), Vec3(2 * PieceSize))); }

}  // namespace

Model::Piece::Piece(std::vector<PlacedSolid> solids) : _solids(std::move(solids)), _bounds(Around(_solids)) {}

size_t Model::Piece::LevelOf(float tolerance) {
    size_t level = 0;
    while (level + 1 < Tolerances.size() && Tolerances[level + 1] <= tolerance) ++level;
    return level;
}

const Mesh& Model::Piece::MeshWithin(float tolerance) const {
    const size_t level = LevelOf(tolerance);
    if (const auto known = _levels[level].lock()) return *known;

    // Levels that come out alike share one mesh, and so one draw call.
    Mesh mesh = Bake(Tolerances[level], 0);
    const auto twin =
        std::ranges::find_if(_levels, [&](const auto& other) { return !other.expired() && other.lock()->Indices == mesh.Indices; });
    _levels[level] = twin != _levels.end() ? twin->lock() : bakedMeshes.emplace_back(std::make_shared<Mesh>(std::move(mesh)));
    return *_levels[level].lock();
}

Mesh Model::Piece::Bake(float tolerance, float morph) const {
    Mesh mesh;
    // Models list a base before what covers it. Drawn in reverse, opaque layers spare the shading of what they hide.
    const bool blended = !_solids.empty() && _solids.front().IsTranslucent();
    for (size_t i = 0; i < _solids.size(); ++i) _solids[blended ? i : _solids.size() - 1 - i].AppendTo(mesh, tolerance, morph);
    mesh.Vertices.shrink_to_fit();
    mesh.Indices.shrink_to_fit();
    mesh.Commit();
    return mesh;
}

Model::Model(std::shared_ptr<const Shape> root) : _root(std::move(root)) {
    const std::vector<PlacedSolid> solids = PlaceSolids(*_root);
    _bounds = Around(solids);

    // Long solids keep apart from the small ones around their middle, which would otherwise be in view whenever they are.
    std::map<std::tuple<bool, bool, int, int, int>, std::vector<PlacedSolid>> groups;
    for (const PlacedSolid& solid : solids) {
        const Bounds extent = solid.Extent();
        const IVec3 cell = IsLong(_bounds) ? glm::round(extent.Center() / PieceSize) : Vec3(0);
        groups[{solid.IsTranslucent(), IsLong(extent), cell.x, cell.y, cell.z}].push_back(solid);
    }
    for (auto& [key, members] : groups) _pieces.emplace_back(std::move(members));
}

void Model::ReleaseMeshes() {
    bakedMeshes.clear();
    // A scene that goes leaves holes all over the heap, which would stay resident and add up from level to level.
    malloc_trim(0);
    gl::ReleaseDriverCode();
}

const Mesh& Model::CollisionMesh() const {
    if (!_collisionMesh) {
        _collisionMesh.emplace();
        for (const PlacedSolid& solid : PlaceSolids(*_root)) solid.AppendTo(*_collisionMesh, CollisionTolerance, 0);
        _collisionMesh->Commit();
    }
    return *_collisionMesh;
}

}  // namespace rt
