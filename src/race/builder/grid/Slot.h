#pragma once

#include <vector>

#include "race/builder/grid/SlotPort.h"

namespace rt::VyRace {

class Block;

class ISlotDelegate {
public:
    virtual void OnSlotJoint() = 0;
    virtual void OnSlotJointBreak() = 0;
    virtual void OnRootPathChanged(bool onRootPath) = 0;

protected:
    ~ISlotDelegate() = default;
};

/// One cell's worth of a block. Its node is at the centre of that cell, and its ports are below it.
class Slot : public Component, public ISlotPortdelegate {
public:
    bool IsRoot = false;
    Handle<VyRace::Block> Block;
    ISlotDelegate* Delegate = nullptr;  ///< its block, which is on a node above and so outlives it

    /// Only the first call counts.
    void Init(bool isRoot, VyRace::Block& block);

    /// They are part of the block's template, and live as long as the slot.
    const std::vector<SlotPort*>& Ports() const { return _ports; }
    bool Empty() const { return _ports.empty(); }
    bool IsAnyPortOnRootPath() const;
    bool IsOnRootPath() const { return IsRoot || IsAnyPortOnRootPath(); }

    /// Turns the ports' facings to an absolute angle, by whole quarter turns and rounding down.
    void Rotate(float degress);

    void OnPortJoint(SlotPort& port) override;
    void OnPortJointBreak(SlotPort* old) override;
    bool IsGroupConnectedToRoot(const SlotPort&) const override { return IsAnyPortOnRootPath(); }
    void OnRootPathChanged(bool onRootPath) override;

private:
    void InitPort();
    void AdjustPorts();

    std::vector<SlotPort*> _ports;
    float _degress = 0;
    bool _wasInit = false;
};

}  // namespace rt::VyRace
