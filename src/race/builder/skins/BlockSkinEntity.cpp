#include "race/builder/skins/BlockSkinEntity.h"

#include "engine/physics/colliders/Collider.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace rt::VyRace {

void BlockSkinEntity::OnInit() {
    RaceDefaultEntityLogic::OnInit();
    for (const auto& child : GetNode().Children()) _skinMeshes.emplace_back(child.get());
    for (Collider* collider : GetNode().FindAllInChildren<Collider>()) _colliders.emplace_back(collider);
}

void BlockSkinEntity::OnShow() {
    RaceDefaultEntityLogic::OnShow();
    SetColliderTrigger(true);
}

void BlockSkinEntity::OnHide(bool isShutdown) {
    for (const Handle<Node>& mesh : _skinMeshes) {
        if (!mesh) continue;
        mesh->SetActive(true);
        mesh->SetParent(&GetNode(), Keep::LocalPose);
    }
    // The pool serves the builder, the previews and the race alike: the next wearer must not get a loose block's black.
    for (MeshRenderer* renderer : GetNode().FindAllInChildren<MeshRenderer>()) renderer->Properties = {};
    RaceDefaultEntityLogic::OnHide(isShutdown);
}

void BlockSkinEntity::SetColliderTrigger(bool isTrigger) {
    for (const Handle<Collider>& collider : _colliders) {
        if (collider) collider->SetTrigger(isTrigger);
    }
}

}  // namespace rt::VyRace
