/*
 * Switches a part's template to the model of one level and writes side and level into that model's
 * drawables.
 */
#include "combat/build/parts/CarPartModel.h"

#include "engine/render/components/Drawable.h"
#include "engine/scene/Node.h"

namespace rt::Combat {

Node* ShowCarPartLevel(const Node& part, int level, bool isEnemy) {
    const Node* levels = part.Find("MeshNode");
    if (!levels) return nullptr;
    // Levels count from 1 and children from 0, so level 1 shows child 0.
    for (int i = 0; i < levels->ChildCount(); ++i) levels->Child(i)->SetActive(i + 1 == level);

    Node* model = levels->Child(level - 1);
    if (!model) return nullptr;
    for (Drawable* drawable : model->FindAllInChildren<Drawable>(true)) {
        drawable->Properties.Enemy = isEnemy ? 1.0f : 0.0f;
        drawable->Properties.Level = static_cast<float>(level - 1);
    }
    return model;
}

}  // namespace rt::Combat
