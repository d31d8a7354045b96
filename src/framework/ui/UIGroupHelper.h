#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace rt {

class UIFormLogic;

/// Marks a node of the start scene as the root of a UI group, which has the node's name. The forms of a group are
/// stacked in the order they opened; a group of greater depth lies over one of lesser.
class UIGroupHelper : public Component {
public:
    void Describe(Fields& fields) override;

    int Depth() const { return _depth; }
    virtual void SetDepth(int depth) { _depth = depth; }

private:
    friend class UIComponent;

    /// Tells each form its depth, and whether it has come to be covered or paused, or ceased to be.
    void Refresh();

    int _depth = 0;
    std::vector<Handle<UIFormLogic>> _forms;  ///< bottom first
};

}  // namespace rt
