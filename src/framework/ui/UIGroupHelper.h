#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace rt {

class UIFormLogic;

/// Marks a node of the start scene as the root of a UI group. The forms of a group are
/// stacked in the order they opened; a group of greater depth lies over one of lesser.
class UIGroupHelper : public Component {
public:
    void Describe(Fields& fields) override;

    /// The node's name, less a leading "Group - ".
    std::string_view GroupName() const;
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
