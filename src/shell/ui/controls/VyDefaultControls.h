#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/values/Color.h"

namespace rt {

class Node;
class Sprite;
class Text;

/// Plain controls made in code, for tools that have no template. Sizes are canvas units.
struct VyDefaultControls {
    static constexpr float kWidth = 160, kThickHeight = 30, kThinHeight = 20;
    static constexpr Vec2 s_TextElementSize{100, 100};
    static constexpr Vec2 s_ThickElementSize{kWidth, kThickHeight};
    static constexpr Vec2 s_ThinElementSize{kWidth, kThinHeight};
    static constexpr Color s_DefaultSelectableColor{1, 1, 1, 1};
    static constexpr Color s_TextColor{0.19607843f, 0.19607843f, 0.19607843f, 1};

    /// A node "VyButton" with the sprite as its face and a label reading "Button".
    static Node& CreateButton(Node& parent, std::shared_ptr<Sprite> standardSprite);

private:
    static Node& CreateUIElementRoot(const std::string& name, Vec2 size);
    /// Fills its parent.
    static Node& CreateUIObject(const std::string& name, Node& parent);
    static void SetParentAndAlign(Node& child, Node& parent);
    static void SetDefaultTextValues(Text& label);
};

}  // namespace rt
