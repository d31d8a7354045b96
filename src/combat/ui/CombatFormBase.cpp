/*
 * Sets every button of a row on each call, so the earlier choice needs no undoing; an index
 * outside the row leaves all of them pressable.
 */
#include "combat/ui/CombatFormBase.h"

#include "engine/ui/graphics/Image.h"

namespace rt::Combat {

void CombatFormBase::SelectButton(const std::vector<Handle<VyButton>>& buttons, int selected, const std::shared_ptr<Sprite>& face) {
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i]->Interactable = i != selected;
        if (Image* image = buttons[i]->TargetImage()) image->OverrideSprite = i == selected ? face : nullptr;
    }
}

}  // namespace rt::Combat
