/*
 * Keeps one skin entity on a block: a change hides the current skin, asks for the next and
 * remembers its id, and the entity-shown event hands the arrived skin to the subclass. The id ties
 * these steps together, so an event for a skin that has been replaced meanwhile matches nothing
 * and is ignored.
 */
#include "race/builder/skins/BlockSkinChanger.h"

#include <utility>

#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "race/flow/entities/RaceEntityData.h"
#include "race/flow/entities/RaceEntityExtension.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

void BlockSkinChanger::Init(Node& skinParent, int parentEntityId) {
    _skinParent = &skinParent;
    _parentEntityId = parentEntityId;
    _entityShown = GameLuncherEntry::Event->Subscribe<ShowEntitySuccessEventArgs>([this](const ShowEntitySuccessEventArgs& shown) {
        if (shown.Entity->Id() == _curSkinEntityId && _skinParent) OnSkinShown(*shown.Entity, *_skinParent);
    });
    OnInit(skinParent);
}

void BlockSkinChanger::DeInit() {
    HideSkin();
    _entityShown.Reset();
    OnDeInit();
}

void BlockSkinChanger::ChangeSkin(std::shared_ptr<BlockSkinSo> skin) {
    // A null skin leaves the current one on.
    if (!skin) return;
    HideSkin();
    _curSkinEntityId = OnChangeSkin(std::move(skin));
}

int BlockSkinChanger::OnChangeSkin(std::shared_ptr<BlockSkinSo> skin) {
    auto data = std::make_shared<BlockSkinEntityData>();
    data->SkinConfig = std::move(skin);
    RaceEntityExtension::ShowBlockSkin(*GameLuncherEntry::Entity, data);
    return data->Id();
}

void BlockSkinChanger::HideSkin() {
    // The id is set to 0 before the call is made, so a second hide finds nothing to do.
    if (_curSkinEntityId != 0) GameLuncherEntry::Entity->HideEntity(std::exchange(_curSkinEntityId, 0));
}

// Taken at init, while the first child is still the block's own and not an attached skin.
void DefaultBlockSkinChanger::OnInit(Node& skinParent) { _defaultSkin = skinParent.Child(0); }

void DefaultBlockSkinChanger::OnDeInit() {
    if (_defaultSkin) _defaultSkin->SetActive(true);
}

void DefaultBlockSkinChanger::OnSkinShown(EntityLogic& skin, Node& skinParent) {
    if (_defaultSkin) _defaultSkin->SetActive(false);
    GameLuncherEntry::Entity->AttachEntity(skin.Id(), ParentEntityId(), &skinParent);
    skin.GetNode().SetLocalPosition(Vec3(0));
}

}  // namespace rt::VyRace
