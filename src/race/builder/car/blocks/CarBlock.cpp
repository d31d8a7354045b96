/*
 * Holds what the kinds of block share. A block gets its configuration in SetData and its car only
 * later, in OnCarInit, so breaking and tuning both check for the car first.
 */
#include "race/builder/car/blocks/CarBlock.h"

#include "engine/core/Log.h"
#include "engine/core/runtime/Random.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/util/SceneObjectExtension.h"

namespace rt::VyRace {

namespace {

// A block that breaks off moves and turns up to this many times as fast as the car did.
constexpr float MostFling = 1.5f;
constexpr float MostTumble = 2;

}  // namespace

void CarBlock::SetData(std::shared_ptr<BlockSo> config, Node& carTransform) {
    // A block that is shown again must not act on its former car before the next OnCarInit.
    _carCtrl = nullptr;
    _config = std::move(config);
    _carTransform = &carTransform;
    PutOnLayer(GetNode(), "CarBody");
}

void CarBlock::DoBroken() {
    // Added before the check, so the block gets a body of its own even without an assembled car;
    // it then gets no push.
    Body& body = GetNode().GetOrAdd<Body>();
    if (!_carCtrl) return;
    const Body& car = _carCtrl->GetRigidBody();
    // The velocity is taken at the block's own position, so a spinning car throws its parts in
    // different directions. VelocityChange ignores mass: 10 units per second times 1.2 adds 12,
    // however heavy the block.
    body.AddForce(car.VelocityAt(GetNode().Position()) * Random::Range(1.f, MostFling), ForceMode::VelocityChange);
    body.AddTorque(car.AngularVelocity() * Random::Range(1.f, MostTumble), ForceMode::VelocityChange);
}

const BlockRemakeAttrInfo* CarBlock::Tuning() const {
    const bool isPlayers = _carCtrl && _carCtrl->EntityOwnerType == EntityOwnerTypeEnum::Player;
    return isPlayers && _config && GameLuncherEntry::UserRacing ? GameLuncherEntry::UserRacing->GetRemakeAttrInfo(_config->Id) : nullptr;
}

void CarBlock::PutOnLayer(Node& node, std::string_view layerName) {
    if (const auto layer = Layers::Find(layerName)) return SceneObjectExtension::SetLayerRecursively(node, *layer);
    Log::Error("There is no layer '{}'.", layerName);
}

void CarBlock::ReportWrongConfig() const { Log::Error("The block '{}' has the wrong kind of configuration.", GetNode().Path()); }

}  // namespace rt::VyRace
