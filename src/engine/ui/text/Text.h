#pragma once

#include <string>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/TextBlock.h"

namespace rt {

/// Rich text in the node's rectangle. It lets pointers through unless HitTarget is set.
class Text : public Graphic, public TextBlock {
public:
    Text() { HitTarget = false; }

    void Describe(Fields& fields) override;

    /// The size it needs unshrunk, wrapped at `width` unless that is zero.
    Vec2 PreferredSize(float width = 0) const;
    /// As it stands in the rectangle now.
    const TextLayout& CurrentLayout() const { return LayoutIn(Frame().Size()); }

    void Paint(Painter& painter) const override;
};

}  // namespace rt
