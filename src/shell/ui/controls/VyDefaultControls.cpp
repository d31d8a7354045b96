/*
 * Assembles a button apart from the scene's tree and hangs it under the parent when it is
 * complete. Both the label and the root are attached by `SetParentAndAlign`, which also hands the
 * parent's layer down. As the root is attached last, that walk reaches the label too, which until
 * then has the layer of the unattached root.
 */
#include "shell/ui/controls/VyDefaultControls.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/controls/VyButton.h"
#include "shell/util/SceneObjectExtension.h"

namespace rt {

Node& VyDefaultControls::CreateButton(Node& parent, std::shared_ptr<Sprite> standardSprite) {
    Node& root = CreateUIElementRoot("VyButton", s_ThickElementSize);
    Image& face = root.Add<Image>();
    face.SourceSprite = std::move(standardSprite);
    face.Tint = s_DefaultSelectableColor;
    root.Add<VyButton>();

    Text& label = CreateUIObject("Text", root).Add<Text>();
    label.SetText("Button");
    label.Style.Align = Alignment::Center;
    SetDefaultTextValues(label);

    SetParentAndAlign(root, parent);
    return root;
}

Node& VyDefaultControls::CreateUIElementRoot(const std::string& name, Vec2 size) {
    Node& node = Node::Create(name);
    RectTransform& frame = node.Add<RectTransform>();
    // With both anchors at the middle, the size is the element's own and does not follow the
    // parent's.
    frame.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    frame.SetSize(size);
    return node;
}

Node& VyDefaultControls::CreateUIObject(const std::string& name, Node& parent) {
    Node& node = Node::Create(name);
    node.Add<RectTransform>();
    SetParentAndAlign(node, parent);
    return node;
}

void VyDefaultControls::SetParentAndAlign(Node& child, Node& parent) {
    // Keeps the pose relative to the parent, so the child moves to its place under the new parent
    // instead of staying where it was in the world.
    child.SetParent(&parent, Keep::LocalPose);
    SceneObjectExtension::SetLayerRecursively(child, parent.Layer());
}

void VyDefaultControls::SetDefaultTextValues(Text& label) {
    constexpr float FontSize = 14;
    label.Style.FontSize = FontSize;
    label.Tint = s_TextColor;
}

}  // namespace rt
