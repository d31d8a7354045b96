#pragma once

#include <memory>
#include <optional>

#include "engine/core/values/Bounds.h"
#include "engine/physics/colliders/Collision.h"
#include "engine/physics/colliders/Geometry.h"
#include "engine/physics/colliders/PhysicsMaterial.h"
#include "engine/scene/Component.h"

namespace rt {

class ColliderTracker;
class Model;

/// A shape that things touch. It follows its node's pose, scale and layer, and belongs to the nearest body on or
/// above its node; without one it is scenery.
class Collider : public Component {
public:
    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);

    /// A trigger stops nothing, and only reports what overlaps it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// In its node's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    Body* AttachedBody() const;
    /// Empty, at its node, while it is not live.
    Bounds WorldBounds() const;
    Vec3 ClosestPointOnBounds(Vec3 point) const;

    void Describe(Fields& fields) override;

protected:
    /// Its form under a world scale, none of whose axes is zero. None, with an error logged, when its data is unusable.
    virtual std::optional<Geometry> MakeGeometry(Vec3 scale) const = 0;
    void Reshape();

private:
    friend class Simulation;
    friend class ColliderTracker;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep keep) override;
    void OnNodeChanged(NodeChange change) override;
    void Stir();

    PhysicsMaterial _material;
    Vec3 _center{0};
    bool _isTrigger = false;
    bool _isReshaped = true;
    std::vector<Handle<Collider>> _ignored;
    ColliderTracker* _tracker = nullptr;  ///< while it is live
};

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

    void Describe(Fields& fields) override;

private:
    std::optional<Geometry> MakeGeometry(Vec3 scale) const override;

    Vec3 _size{1};
};

/// Stays round under an uneven scale, of which it takes the largest axis.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void Describe(Fields& fields) override;

private:
    std::optional<Geometry> MakeGeometry(Vec3 scale) const override;

    float _radius = 0.5f;
};

/// The triangles of its "Model", or else of the model that its node shows. For scenery: it gives a body no mass.
class MeshCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    std::optional<Geometry> MakeGeometry(Vec3 scale) const override;

    std::shared_ptr<Model> _model;
};

}  // namespace rt
