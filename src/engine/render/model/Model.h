#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/text/Json.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/model/PlacedSolid.h"

namespace rt {

/// A list of shapes (docs/drawing.md), baked into vertex-coloured meshes as they are needed.
class Model {
public:
    /// Solids that lie close together and are culled, detailed and blended as one. A small opaque model is one piece.
    class Piece {
    public:
        explicit Piece(std::vector<PlacedSolid> solids);

        const Bounds& LocalBounds() const { return _bounds; }
        /// The coarsest mesh that strays from the true surface by no more than about `tolerance`. Valid until `ReleaseMeshes`.
        const Mesh& MeshWithin(float tolerance) const;
        /// A new mesh; `morph` is the blend shape's weight from 0 to 1.
        Mesh Bake(float tolerance, float morph) const;
        /// The tolerance of the level of detail that `MeshWithin` picks for this one.
        static float LevelWithin(float tolerance) { return Tolerances[LevelOf(tolerance)]; }

    private:
        /// A level is picked that is no coarser than asked for, so the closer they lie, the fewer triangles are spent on detail that
        /// no one can see: a curved surface costs about the inverse of its tolerance.
        static constexpr std::array Tolerances{0.002f,  0.0028f, 0.004f, 0.0057f, 0.008f, 0.0113f, 0.016f,
                                               0.0226f, 0.032f,  0.045f, 0.064f,  0.09f,  0.128f,  0.18f};

        static size_t LevelOf(float tolerance);

        std::vector<PlacedSolid> _solids;
        Bounds _bounds;
        mutable std::array<std::weak_ptr<const Mesh>, Tolerances.size()> _levels;
    };

    explicit Model(std::shared_ptr<const Shape> root);
    /// Reads a shape or a list of shapes. Throws `AssetError` with the place and the reason.
    static std::shared_ptr<Model> FromJson(const Json& json, const std::string& path);

    /// Frees what has been baked of every model, for when the scenery changes, and returns the freed memory to the system. What is
    /// drawn again is baked again.
    static void ReleaseMeshes();

    const std::shared_ptr<const Shape>& Root() const { return _root; }
    std::span<const Piece> Pieces() const { return _pieces; }
    const Bounds& LocalBounds() const { return _bounds; }
    /// All of it in one mesh, without small bevels and ornaments: the triangles for a collider.
    const Mesh& CollisionMesh() const;

private:
    std::shared_ptr<const Shape> _root;
    std::vector<Piece> _pieces;
    Bounds _bounds;
    mutable std::optional<Mesh> _collisionMesh;
};

}  // namespace rt
