#pragma once

#include <memory>

namespace rt {

class Node;
class Sprite;

/// Plain controls made in code, for tools that have no template.
struct VyDefaultControls {
    /// A node "VyButton" with the sprite as its face and a label reading "Button".
    static Node& CreateButton(Node& parent, std::shared_ptr<Sprite> standardSprite);
};

}  // namespace rt
