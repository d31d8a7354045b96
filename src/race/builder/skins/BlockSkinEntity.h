#pragma once

#include <vector>

#include "race/flow/entities/RaceDefaultEntityLogic.h"

namespace rt {
class Collider;
}

namespace rt::VyRace {

/// The meshes of a skin. A changer lends them to the parts of a block that have the same names; hiding brings them home.
class BlockSkinEntity : public RaceDefaultEntityLogic {
public:
    /// The children of its template, wherever they are now.
    const std::vector<Handle<Node>>& SkinMeshes() const { return _skinMeshes; }
    const std::vector<Handle<Collider>>& Colliders() const { return _colliders; }
    /// Every showing starts with triggers, so that a skin collides only where a car asks for it.
    void SetColliderTrigger(bool isTrigger);

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide(bool isShutdown) override;

    std::vector<Handle<Node>> _skinMeshes;
    std::vector<Handle<Collider>> _colliders;
};

}  // namespace rt::VyRace
