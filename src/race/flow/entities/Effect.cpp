/*
 * Attaches an effect to its owner when there is one, moves it along with a followed node, and
 * hides it after its time.
 */
#include "race/flow/entities/Effect.h"

#include "framework/entity/EntityComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

void Effect::OnShow() {
    RaceDefaultEntityLogic::OnShow();
    // Set before attaching, since OnAttachTo reads the local position from it.
    _data = DataAs<EffectData>();
    m_ElapseSeconds = 0;
    if (_data && _data->OwnerEntityId != 0 && GameLuncherEntry::Entity->HasEntity(_data->OwnerEntityId)) {
        GameLuncherEntry::Entity->AttachEntity(Id(), _data->OwnerEntityId, _data->Parent.Get());
    }
}

void Effect::OnAttachTo(EntityLogic&, Node&, const std::any&) {
    if (_data) GetNode().SetLocalPosition(_data->LocalPosition);
}

void Effect::OnEntityUpdate(float elapseSeconds, float) {
    if (!_data) return;
    m_ElapseSeconds += elapseSeconds;
    // Sets the world position on every update, so a followed node overrides the offset given by
    // OnAttachTo.
    if (_data->KeepFollow) GetNode().SetPosition(_data->KeepFollow->Position());
    if (_data->KeepTime > 0 && m_ElapseSeconds >= _data->KeepTime) GameLuncherEntry::Entity->HideEntity(Id());
}

}  // namespace rt::VyRace
