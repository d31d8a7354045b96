#pragma once

#include <vector>

#include "shell/ui/FormBase.h"
#include "shell/ui/controls/VyButton.h"

namespace rt {
class Sprite;
}

namespace rt::Combat {

/// The base of the mode's forms.
class CombatFormBase : public FormBase {
protected:
    /// Of a row of tabs, the selected one is the one that cannot be pressed, and has another face.
    static void SelectButton(const std::vector<Handle<VyButton>>& buttons, int selected, const std::shared_ptr<Sprite>& face);
};

}  // namespace rt::Combat
