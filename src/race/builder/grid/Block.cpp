/*
 * Gathers the slots and mesh nodes of a block's template and passes calls on to them. Init must
 * run first, because until then both lists are empty. Placing and removing are only announced here
 * through events; the listeners act on them.
 */
#include "race/builder/grid/Block.h"

#include <algorithm>

#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace rt::VyRace {
namespace {

constexpr float LiftedScale = 1.3f;
constexpr float scaleAnimDuration = 0.15f;  ///< seconds

}  // namespace

void Block::Init(bool isRoot, std::shared_ptr<BlockSo> config) {
    Config = std::move(config);
    IsRoot = isRoot;
    _slots = GetNode().FindAllInChildren<Slot>();
    // A slot ignores every Init after its first, so later showings renew just the delegate and the
    // lists held here.
    for (Slot* slot : _slots) {
        slot->Init(isRoot, *this);
        slot->Delegate = this;
    }

    ScaleMeshNodeList.clear();
    for (const auto& child : GetNode().Children()) {
        // Only direct children are listed, so a mesh deeper down scales once, along with its
        // ancestor.
        if (child->FindInChildren<MeshRenderer>(true)) ScaleMeshNodeList.emplace_back(child.get());
    }
}

std::vector<SlotPort*> Block::Ports() const {
    std::vector<SlotPort*> ports;
    for (const Slot* slot : _slots) ports.insert(ports.end(), slot->Ports().begin(), slot->Ports().end());
    return ports;
}

bool Block::IsAnyPortOnRootPath() const { return std::ranges::any_of(_slots, &Slot::IsAnyPortOnRootPath); }

void Block::PrepareInstalled() { ScaleMeshes(LiftedScale); }

void Block::SuccessInstalled() {
    OnPlacedEvent.Emit();
    ScaleMeshes(1);
}

void Block::Remove() {
    OnRemovedEvent.Emit();
    StopScaling();
}

// The angle is absolute for the node and the ports alike: 90 given twice stays at 90.
void Block::Rotate(float degress) {
    GetNode().SetRotation(FromEuler({0, 0, degress}));
    for (Slot* slot : _slots) slot->Rotate(degress);
}

void Block::Rotate90() {
    Init(false, nullptr);
    Rotate(90);
}

void Block::ResetBlock() {
    Init(false, nullptr);
    Rotate(0);
}

void Block::ScaleMeshes(float scale) {
    // Ends the earlier tween, so that swelling and settling do not pull at one node together.
    StopScaling();
    for (const Handle<Node>& node : ScaleMeshNodeList) {
        if (node) node->TweenScale(scale, scaleAnimDuration);
    }
}

void Block::StopScaling() {
    for (const Handle<Node>& node : ScaleMeshNodeList) {
        if (node) node->KillTweens();
    }
}

}  // namespace rt::VyRace
