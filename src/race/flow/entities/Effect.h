#pragma once

#include "race/flow/entities/RaceDefaultEntityLogic.h"
#include "race/flow/entities/RaceEntityData.h"

namespace rt::VyRace {

/// A passing sight, such as a splash: it may ride on an entity or follow a node, and hides itself when its time is up.
class Effect : public RaceDefaultEntityLogic {
private:
    void OnShow() override;
    void OnAttachTo(EntityLogic& parent, Node& parentNode, const std::any& userData) override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    std::shared_ptr<EffectData> _data;
    float m_ElapseSeconds = 0;
};

}  // namespace rt::VyRace
