/*
 * Ties an entity of the builder to its block, colours, skin and drags. OnInit adds the helper
 * components; each OnShow then sets them up for the given configuration and subscribes to events,
 * and OnHide drops the subscriptions and resets colour and skin. A drag lifts the block off the
 * board through the BlockPlacer and ends by installing or removing it. Removal comes back here as
 * the block's event, which hides the entity.
 */
#include "race/builder/placing/BlockBuildUseEntity.h"

#include "engine/core/Log.h"
#include "engine/physics/colliders/Collider.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "race/builder/placing/BlockPlacer.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/entities/RaceEntityData.h"
#include "race/ui/inventory/UIBlockDetailSystemDataChangedEvent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

void BlockBuildUseEntity::OnInit() {
    RaceDefaultEntityLogic::OnInit();
    _meshColor = &GetNode().GetOrAdd<BlockMeshColor>();
    _skinChanger = &GetNode().GetOrAdd<GeneralBlockSkinChanger>();
    InitBlockTouchMover();
}

void BlockBuildUseEntity::InitBlockTouchMover() {
    _touchMover = &GetNode().GetOrAdd<BlockTouchMover>();
    _touchMover->Delegate = this;
}

void BlockBuildUseEntity::OnShow() {
    RaceDefaultEntityLogic::OnShow();
    const auto data = DataAs<BlockBuildUseEntityData>();
    _block = data && data->Config ? GetNode().Get<Block>() : nullptr;
    // Comes before the check, so that an entity without a block cannot be dragged: the move
    // handlers use the block without testing it.
    SetTouchable(bool(_block));
    if (!_block) return Log::Error("'{}' cannot be shown as a block of the builder.", EntityAssetName());

    _meshColor->Init();
    // Gives the block its configuration, which ChangeSkin below reads to find the skin.
    InitBlock(data->Config);
    _skinChanger->Init(GetNode(), Id());
    // Subscribed before the first ChangeSkin, so that the colours also follow the skin put on at
    // showing.
    _whileShown.push_back(_skinChanger->OnSkinChanged.Subscribe([this](BlockSkinEntity&) { _meshColor->RefreshMesh(); }));
    // The event's content is ignored; the worn skin is simply looked up again.
    _whileShown.push_back(GameLuncherEntry::Event->Subscribe<UIBlockDetailSystemDataChangedEvent>([this](const auto&) { ChangeSkin(); }));
    ChangeSkin();
}

void BlockBuildUseEntity::InitBlock(const std::shared_ptr<BlockSo>& config) {
    _block->Init(config->IsRoot, config);
    _whileShown.push_back(_block->OnRemovedEvent.Subscribe([this] {
        if (GameLuncherEntry::Entity) GameLuncherEntry::Entity->HideEntity(Id());
    }));
    _whileShown.push_back(_block->OnRootPathChangedEvent.Subscribe([this](bool onRootPath) {
        // The value is true for a root block even when none of its ports is on the path, so this
        // does not blacken it.
        if (onRootPath) return _meshColor->ResetColor();
        _meshColor->SetColor(Color::Black);
    }));
}

void BlockBuildUseEntity::OnHide(bool isShutdown) {
    RaceDefaultEntityLogic::OnHide(isShutdown);
    // Goes first, so that root-path changes raised while the placer takes the block off below no
    // longer reach the colours.
    _whileShown.clear();
    _meshColor->ResetColor();
    _skinChanger->DeInit();

    BlockPlacer* placer = BlockPlacer::TryInstance();
    // At shutdown, or once the placer is gone, there is no board left to update.
    if (!placer || isShutdown) return;
    if (_block) placer->UninstallBlock(*_block);  // whoever hid it may not have asked the placer
    placer->RefreshBuildGrid(true);
}

void BlockBuildUseEntity::SetTouchable(bool touchable) {
    _touchMover->SetEnabled(touchable);
    for (Collider* collider : GetNode().FindAllInChildren<Collider>()) collider->SetEnabled(touchable);
}

bool BlockBuildUseEntity::ChangeSkin() {
    const auto skin = _block ? GameLuncherEntry::UserRacing->GetWornSkin(*_block->Config) : nullptr;
    // With no worn skin the block keeps the look it has.
    if (skin) _skinChanger->ChangeSkin(skin);
    return skin != nullptr;
}

void BlockBuildUseEntity::OnMoveBegin() {
    BlockPlacer::Instance().ChangeGridBlockToFloatState(*_block);
    _meshColor->ResetColor();  // afterwards, because coming off the car has just blackened it
}

void BlockBuildUseEntity::OnMoveDone() {
    BlockPlacer& placer = BlockPlacer::Instance();
    if (!placer.InstallBlock(*_block, true)) _block->Remove();
    // Saved whether or not the block found a place: the pick-up had already taken it off the
    // board, and that too has to be recorded.
    placer.SaveBuildDataToLocal();
}

}  // namespace rt::VyRace
