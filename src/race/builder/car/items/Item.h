#pragma once

#include <algorithm>
#include <memory>

#include "engine/scene/Component.h"
#include "race/builder/config/BlockSoKinds.h"

namespace rt::VyRace {

class CarBuilderEntity;

/// Something that the player fires during a race, and that then cools down.
class Item : public Component {
public:
    bool CoolingDown() const { return _remainCd > 0; }
    /// 1 right after a use, falling to 0.
    float CdProcess() const { return _cd == 0 ? 0 : std::clamp(_remainCd / _cd, 0.f, 1.f); }
    /// Of its effect, seconds.
    float Duration() const { return _duration; }
    /// Its effect has ended.
    bool Invalid() const { return _invalid; }
    int EffectedTimes() const { return _effectedTimes; }

    /// The car that carries it.
    void SetEffector(CarBuilderEntity& car);
    /// Makes it ready.
    void Init();
    void StartEffect(CarBuilderEntity& target);
    void StopEffect() { OnExit(); }

    virtual void ResetCd(float cd) { _remainCd = _cd = cd; }
    virtual void OnItemUpdate(float dt) { _remainCd -= dt; }

protected:
    virtual void OnInit() {}
    virtual void OnItemStart(CarBuilderEntity& /*effectTarget*/) {}
    virtual void OnExit() {}

    Handle<CarBuilderEntity> _effectTarget;
    Handle<CarBuilderEntity> _effector;
    bool _invalid = false;
    float _cd = 0;        ///< seconds; the length of the current cooldown
    float _duration = 4;  ///< seconds

private:
    int _effectedTimes = 0;
    float _remainCd = 0;  ///< seconds
};

/// The item of a block.
class BlockItem : public Item {
public:
    /// Null until `SetData`; never for an item that a car lists.
    const std::shared_ptr<BlockSoItem>& Config() const { return _blockConfig; }
    void SetData(CarBuilderEntity& effector, std::shared_ptr<BlockSoItem> config);

protected:
    void OnInit() override;

private:
    std::shared_ptr<BlockSoItem> _blockConfig;
};

/// The missile, which only cools down.
class BlockitemMissible : public BlockItem {};

}  // namespace rt::VyRace
