/*
 * Builds a car for show. The rig entity sets up its camera, asks for one entity per block, and
 * takes each in when the event reports it shown, widening the view to fit. Block entities dress
 * themselves: the player's in the worn skin, an opponent's in a skin covered with one shared
 * paint. On hide, the rig sends its blocks away, and each block gives its meshes their own
 * materials back.
 */
#include "race/builder/preview/PreviewEntities.h"

#include "engine/core/Log.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/util/SceneObjectExtension.h"

namespace rt::VyRace {

namespace {

/// Widens an orthographic view until it holds the meshes below `car`.
void Widen(Camera& camera, const Node& car) {
    const Vec2 pixels = camera.PixelSize();
    const Mat4 toView = glm::inverse(camera.GetNode().LocalToWorld());
    for (const MeshRenderer* mesh : car.FindAllInChildren<MeshRenderer>()) {
        if (!mesh->SharedModel) continue;
        // In camera space the bounds are measured from the view's centre, so the larger absolute
        // value on an axis is the reach needed there.
        const Bounds seen = Transformed(mesh->SharedModel->LocalBounds(), toView * mesh->GetNode().LocalToWorld());
        const Vec3 reach = glm::max(glm::abs(seen.Min), glm::abs(seen.Max));
        // The size is half the height of the view, so a sideways reach is scaled by height over
        // width: in a 400 by 200 image, a reach of 6 needs a size of 3. Taking the maximum keeps
        // room for blocks fitted earlier.
        camera.OrthographicSize = std::max({camera.OrthographicSize, reach.y, reach.x * pixels.y / pixels.x});
    }
}

}  // namespace

void PreviewCameraUseEntityLogic::OnShow() {
    RaceDefaultEntityLogic::OnShow();
    const auto data = DataAs<PreviewCameraUseEntityData>();
    _trsCarEntityNode = GetNode().Find("CarEntity");
    auto* camera = FindInChildren<Camera>();
    if (!data || !_trsCarEntityNode || !camera)
        return Log::Error("The preview '{}' lacks its data, car node or camera.", EntityAssetName());

    camera->TargetTexture = data->showRawImage ? data->showRawImage->Target() : nullptr;
    camera->SetEnabled(camera->TargetTexture != nullptr);
    camera->GetNode().SetLocalPosition(data->cameraLocalPos);
    camera->GetNode().SetLocalRotation(FromEuler(data->cameraLocalRotation));

    // Subscribed before the first request, so that no arrival is missed. The event is not limited
    // to this rig's blocks, hence the check of the id.
    _entityShown = GameLuncherEntry::Event->Subscribe<ShowEntitySuccessEventArgs>([this](const ShowEntitySuccessEventArgs& shown) {
        if (std::ranges::find(_loadedBlockEntityIdMap, shown.Entity->Id()) != _loadedBlockEntityIdMap.end()) Adopt(*shown.Entity);
    });
    for (const BlockDataForCar& block : data->carBlockList) {
        if (!block.Config) continue;
        // A body stands at the car node whatever position it was listed with; the others are
        // offset from that node.
        const Vec3 offset = block.Config->Type == BlockType::Body ? Vec3(0) : block.Position;
        ShowBlock(block, _trsCarEntityNode->Position() + offset, data->isUser);
    }
}

void PreviewCameraUseEntityLogic::ShowBlock(const BlockDataForCar& block, Vec3 position, bool isUser) {
    const auto data = std::make_shared<PreviewUseEntityData>();
    data->Position = position;
    data->Config = block.Config;
    data->isUser = isUser;
    // Noted before the request, so that the id is known however soon the entity appears.
    _loadedBlockEntityIdMap.push_back(data->Id());
    GameLuncherEntry::Entity->ShowEntity<PreviewUseEntityLogic>(
        data->Id(), RaceAssetUtility::GetEntityAsset(block.Config->AssetNameWhenBuild), PreviewGroup, PreviewPriority, data);
}

void PreviewCameraUseEntityLogic::Adopt(EntityLogic& block) {
    GameLuncherEntry::Entity->AttachEntity(block.Id(), Id(), _trsCarEntityNode.Get());
    SceneObjectExtension::SetLayerRecursively(block.GetNode(), GetNode().Layer());
    if (auto* camera = FindInChildren<Camera>()) Widen(*camera, block.GetNode());
}

void PreviewCameraUseEntityLogic::OnHide(bool /*isShutdown*/) {
    // Adoption stops before the blocks are hidden.
    _entityShown.Reset();
    for (const int id : std::exchange(_loadedBlockEntityIdMap, {})) {
        if (GameLuncherEntry::Entity) GameLuncherEntry::Entity->HideEntity(id);
    }
}

void PreviewUseEntityLogic::OnShow() {
    RaceDefaultEntityLogic::OnShow();
    _meshColor = &GetNode().GetOrAdd<BlockMeshColor>();
    _meshColor->Init();
    _skinChanger = &GetNode().GetOrAdd<GeneralBlockSkinChanger>();
    // Subscribed ahead of `ChangeSkin`, so the first skin is painted and its meshes collected too.
    _skinChanged = _skinChanger->OnSkinChanged.Subscribe([this](BlockSkinEntity& /*skin*/) {
        PaintAsOpponent();
        _meshColor->RefreshMesh();
    });
    _skinChanger->Init(GetNode(), Id());
    if (const auto data = DataAs<PreviewUseEntityData>(); data && data->Config) ChangeSkin(*data);
    PaintAsOpponent();  // a block without skins has its looks already
}

void PreviewUseEntityLogic::PaintAsOpponent() {
    const auto data = DataAs<PreviewUseEntityData>();
    if (!data || data->isUser) return;
    const auto& paint = GameSetting::Instance().Setting().NpcBodyMat;
    for (MeshRenderer* mesh : GetNode().FindAllInChildren<MeshRenderer>()) {
        // Painting runs more than once; without this test the paint itself would be stored as the
        // mesh's own material and put back on hide.
        if (mesh->SharedMaterial() == paint) continue;
        _ownMaterials.emplace_back(mesh, mesh->SharedMaterial());
        mesh->SetSharedMaterial(paint);
    }
}

void PreviewUseEntityLogic::ChangeSkin(const PreviewUseEntityData& data) {
    const BlockSo& block = *data.Config;
    std::shared_ptr<BlockSkinSo> skin = block.DefaultSkin;
    if (data.isUser && GameLuncherEntry::UserRacing) skin = GameLuncherEntry::UserRacing->GetWornSkin(block);
    // An opponent wears the first listed skin, or the default when the list is empty.
    if (!data.isUser && !block.Skins.empty()) skin = block.Skins.front();
    if (skin) _skinChanger->ChangeSkin(std::move(skin));
}

void PreviewUseEntityLogic::OnHide(bool /*isShutdown*/) {
    // The own materials return before `ResetColor`, which writes the render queue into whatever
    // material a mesh holds by then.
    for (auto& [mesh, material] : std::exchange(_ownMaterials, {}))
        if (mesh) mesh->SetSharedMaterial(std::move(material));
    _skinChanged.Reset();
    _meshColor->ResetColor();
    _skinChanger->DeInit();
}

}  // namespace rt::VyRace
