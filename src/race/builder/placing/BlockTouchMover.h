#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace rt::VyRace {

class IBlockTouchMoverDelegate {
public:
    virtual void OnMoveBegin() = 0;
    virtual void OnMoveDone() = 0;

protected:
    ~IBlockTouchMoverDelegate() = default;
};

/// Lets the pointer carry its node across the screen. Disabling it ends a drag without a word to the delegate.
class BlockTouchMover : public Component, public PointerHandler, public DragHandler {
public:
    IBlockTouchMoverDelegate* Delegate = nullptr;  ///< a component of the same node

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    float DragThreshold() const override { return 0; }

private:
    void OnDisable() override { _pointerId.reset(); }
    /// As far from the camera as the node is.
    Vec3 WorldPointUnder(Vec2 screenPoint) const;

    std::optional<int> _pointerId;
    Vec3 _offsetOfMouseOnDown{0};  ///< keeps the spot that was grabbed under the pointer
};

}  // namespace rt::VyRace
