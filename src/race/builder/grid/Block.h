#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "race/builder/config/BlockSo.h"
#include "race/builder/grid/Slot.h"

namespace rt::VyRace {

/// A block as the builder sees it: the root of a builder template, with a `Slot` below it for each cell that it covers.
/// Whether it stands on the board is known only to the `BlockPlacer`.
class Block : public Component, public ISlotDelegate {
public:
    Signal<> OnRemovedEvent;
    Signal<> OnPlacedEvent;
    /// Raised many times in each refresh of the board; the last value holds.
    Signal<bool> OnRootPathChangedEvent;

    bool IsRoot = false;
    std::shared_ptr<BlockSo> Config;

    /// At every showing.
    void Init(bool isRoot, std::shared_ptr<BlockSo> config);

    /// They are part of the block's template, and live as long as the block.
    const std::vector<Slot*>& Slots() const { return _slots; }
    /// The ports of all its slots.
    std::vector<SlotPort*> Ports() const;
    bool IsAnyPortOnRootPath() const;
    bool IsOnRootPath() const { return IsRoot || IsAnyPortOnRootPath(); }

    /// Swells as it is picked up.
    void PrepareInstalled();
    /// Settles as it is put down.
    void SuccessInstalled();
    /// Tells its entity to go away.
    void Remove();
    void Rotate(float degress);
    /// For trying out a template's ports: both forget the configuration.
    void Rotate90();
    void ResetBlock();

    void OnSlotJoint() override {}
    void OnSlotJointBreak() override {}
    void OnRootPathChanged(bool) override { OnRootPathChangedEvent.Emit(IsOnRootPath()); }

private:
    void ScaleMeshes(float scale);
    void StopScaling();

    std::vector<Slot*> _slots;
    std::vector<Handle<Node>> ScaleMeshNodeList;  ///< slots stay out of it: they must keep to their cells
};

}  // namespace rt::VyRace
