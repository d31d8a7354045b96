#pragma once

#include "engine/scene/Component.h"
#include "race/builder/grid/Direction.h"

namespace rt::VyRace {

class Slot;
class SlotPort;

/// Hears of every write to a port, also of one that changes nothing.
class ISlotPortdelegate {
public:
    virtual void OnPortJoint(SlotPort& port) = 0;
    virtual void OnPortJointBreak(SlotPort* old) = 0;
    virtual bool IsGroupConnectedToRoot(const SlotPort& port) const = 0;
    virtual void OnRootPathChanged(bool onRootPath) = 0;

protected:
    ~ISlotPortdelegate() = default;
};

/// A side of a slot through which its block can be joined to another. Its node lies roughly on that side, below the slot's.
class SlotPort : public Component {
public:
    Direction OriginalPortDirection = Direction::Top;
    Direction AdjustDirection = Direction::Top;  ///< after the slot's rotation; this is the one that counts
    ISlotPortdelegate* Delegate = nullptr;       ///< its slot, which is on a node above and so outlives it
    bool IsRoot = false;
    Handle<VyRace::Slot> Slot;
    bool IsConnectedToRoot = false;

    /// Only the first call counts.
    void Init(bool isRoot, VyRace::Slot& slot);

    /// Whether its block can be reached from the body.
    bool OnRootPath() const { return _onRootPath; }
    void SetOnRootPath(bool onRootPath);

    SlotPort* PortJoined() const { return _portJoined.Get(); }
    void SetPortJoined(SlotPort* port);

    /// Whether both lie on the same edge between two cells.
    bool Touches(const SlotPort& other) const;
    bool Faces(const SlotPort& other) const { return AdjustDirection == Opposite(other.AdjustDirection); }

private:
    bool _onRootPath = false;
    Handle<SlotPort> _portJoined;
    bool _wasInit = false;
};

}  // namespace rt::VyRace
