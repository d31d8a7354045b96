/*
 * Builds a button top down: a root with the image and the `VyButton`, then a child with the label,
 * each created directly under its parent and given its parent's layer.
 */
#include "shell/ui/VyDefaultControls.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/VyButton.h"

namespace rt {

namespace {

constexpr Vec2 ThickElementSize{160, 30};
// About 50 of 255 in each channel, a dark gray.
constexpr Color TextColor{0.19607843f, 0.19607843f, 0.19607843f, 1};
constexpr float FontSize = 14;

Node& CreateUIObject(const std::string& name, Node& parent) {
    Node& node = Node::Create(name, &parent);
    node.SetLayer(parent.Layer());
    node.Add<RectTransform>();
    return node;
}

}  // namespace

Node& VyDefaultControls::CreateButton(Node& parent, std::shared_ptr<Sprite> standardSprite) {
    Node& root = CreateUIObject("VyButton", parent);
    Image& face = root.Add<Image>();
    face.SourceSprite = std::move(standardSprite);
    // Both anchors sit at the parent's middle, so the button does not stretch with its parent.
    face.Frame().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    face.Frame().SetSize(ThickElementSize);
    root.Add<VyButton>();

    // As a child of the node that carries the image, the label scales along with it.
    Text& label = CreateUIObject("Text", root).Add<Text>();
    label.SetText("Button");
    label.Style.Align = Alignment::Center;
    label.Style.FontSize = FontSize;
    label.Tint = TextColor;
    return root;
}

}  // namespace rt
