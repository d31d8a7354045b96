/*
 * Dresses a block by lending out a skin's meshes one at a time: each goes under the part whose
 * name it shares, taking on that part's pose and layer, and those without a part are switched off.
 * Listeners hear of the change only after all fitting and attaching is done.
 */
#include "race/builder/skins/GeneralBlockSkinChanger.h"

#include "engine/core/Log.h"
#include "framework/entity/EntityComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/util/SceneObjectExtension.h"

namespace rt::VyRace {
namespace {

void Fit(Node& mesh, Node& part) {
    // Before the mesh moves in, or it would be switched off along with the part's own children.
    for (const auto& own : part.Children()) own->SetActive(false);
    mesh.SetParent(&part, Keep::LocalPose);
    mesh.SetLocalPosition(Vec3(0));
    mesh.SetLocalRotation(NoRotation);
    mesh.SetLocalScale(Vec3(1));
    SceneObjectExtension::SetLayerRecursively(mesh, part.Layer());
}

}  // namespace

void GeneralBlockSkinChanger::OnSkinShown(EntityLogic& entity, Node& skinParent) {
    auto* skin = dynamic_cast<BlockSkinEntity*>(&entity);
    if (!skin) return Log::Error("没有加载皮肤 _parentEntityId={0}", ParentEntityId());

    // Before the skin is attached, or the search would find the skin's own meshes.
    for (const Handle<Node>& mesh : skin->SkinMeshes()) {
        if (!mesh) continue;
        if (Node* part = skinParent.FindDeep(mesh->Name())) {
            Fit(*mesh, *part);
        } else {
            mesh->SetActive(false);
        }
    }
    GameLuncherEntry::Entity->AttachEntity(skin->Id(), ParentEntityId());
    skin->GetNode().SetLocalPosition(Vec3(0));
    OnSkinChanged.Emit(*skin);
}

}  // namespace rt::VyRace
