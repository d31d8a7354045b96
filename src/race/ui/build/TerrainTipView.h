#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace rt {
class Image;
}

namespace rt::VyRace {

/// An icon for each terrain of the level; a tap on one shows the block that gets through it.
class TerrainTipView : public Component {
public:
    void Refresh();
    void OnClickIcon(std::size_t iconIndex) const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Node> _contentView;
    std::vector<Handle<Image>> _icons;  ///< each is the child of a button
    std::vector<int> _terrains;
};

}  // namespace rt::VyRace
