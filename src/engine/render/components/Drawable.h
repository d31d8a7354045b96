#pragma once

#include <memory>

#include "engine/render/components/Roster.h"
#include "engine/render/surface/Material.h"
#include "engine/scene/Component.h"

namespace rt {

class DrawQueue;

/// Base of the components that show in the 3D world, while enabled, to the cameras that see their node's layer.
class Drawable : public Component {
public:
    /// Colours and numbers of this drawable alone, over those of its material.
    PropertyBlock Properties;
    bool CastShadows = true;
    bool ReceiveShadows = true;

    /// Never none.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material ? _material : DefaultMaterial(); }
    /// None brings back the default.
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// Adds its meshes for the queue's point of view. Called for every camera and shadow map that is drawn.
    virtual void Submit(DrawQueue& queue) = 0;

    void Describe(Fields& fields) override;

protected:
    virtual const std::shared_ptr<Material>& DefaultMaterial() const { return Material::Default(); }

    void OnEnable() override { _seat.Take(*this); }
    void OnDisable() override { _seat.Leave(); }

private:
    std::shared_ptr<Material> _material;
    Roster<Drawable>::Seat _seat;
};

}  // namespace rt
