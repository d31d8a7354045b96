#pragma once

#include <memory>

#include "race/builder/car/physics/CarCtrl.h"
#include "race/builder/config/BlockSo.h"
#include "race/builder/config/CarProp.h"

namespace rt::VyRace {

struct BlockRemakeAttrInfo;

/// One block's share of a racing car's behaviour; the root of each run template has one of its kinds.
class CarBlock : public Component {
public:
    /// Of the whole car; zero until it is assembled.
    CarProp Prop;

    // What any block of the car meets.
    virtual void OnCarBodyTriggerExitEvent(Collider& /*other*/) {}
    virtual void OnCarBodyTriggerEnterEvent(Collider& /*other*/) {}
    virtual void OnCarBodyTriggerStayEvent(Collider& /*other*/) {}

    /// When the block is shown.
    virtual void SetData(std::shared_ptr<BlockSo> config, Node& carTransform);
    /// When the car is assembled.
    virtual void OnCarInit(CarCtrl& carCtrl) { _carCtrl = &carCtrl; }
    /// Flies off on a body of its own.
    virtual void DoBroken();
    virtual void OnHide() {}

protected:
    /// Null, with an error logged, when the catalogue gives this kind of block another kind of configuration.
    template <class TSo>
    const TSo* ConfigAs() const {
        const auto* config = dynamic_cast<const TSo*>(_config.get());
        if (!config) ReportWrongConfig();
        return config;
    }
    /// The player's tuning of this block, or null for an opponent's car.
    const BlockRemakeAttrInfo* Tuning() const;
    static void PutOnLayer(Node& node, std::string_view layerName);

    Handle<Node> _carTransform;
    Handle<CarCtrl> _carCtrl;  ///< none until the car is assembled

private:
    void ReportWrongConfig() const;

    std::shared_ptr<BlockSo> _config;
};

}  // namespace rt::VyRace
