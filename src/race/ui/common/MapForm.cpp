/*
 * Finds its button and mask by node name when the form is initialised; until then, or if the mask
 * is missing, SetMaskAlpha does nothing.
 */
#include "race/ui/common/MapForm.h"

#include "engine/ui/graphics/Graphic.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {

void MapForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    FindComponents("BackButton", _backBtn, "Mask", _mask);
    if (_backBtn) _backBtn->Clicked.Listen(*this, [this] { OnBackClick(); });
}

void MapForm::SetMaskAlpha(float alpha) {
    if (_mask) _mask->Opacity = alpha;
}

}  // namespace rt::VyRace
