/*
 * Shows a part's current and next level side by side with its video progress, then closes itself.
 * OnOpen starts the countdown and fills in the cards, and OnFormUpdate runs the countdown down;
 * the button can close the form sooner.
 */
#include "combat/ui/garage/CombatUpgradeHintForm.h"

#include "combat/ui/CarPartDisplay.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"
#include "shell/util/MathUtil.h"

namespace rt::Combat {
namespace {

constexpr float ShowSeconds = 1;

}  // namespace

void CombatUpgradeHintForm::Describe(Fields& fields) {
    fields.Required("TrsNowCarPartLvNode", _nowCard);
    fields.Required("TrsNextCarPartLvNode", _nextCard);
    fields.Required("TrsArrow", _trsArrow);
    fields.Required("TextHintDesc", _textHintDesc);
    fields.Required("ImageProgressValue", _imageProgressValue);
    fields.Required("TextProgressValueDesc", _textProgressValueDesc);
    fields.Required("BtnSure", _btnSure);
}

void CombatUpgradeHintForm::OnInit(const std::any& userData) {
    CombatFormBase::OnInit(userData);
    _btnSure->Clicked.Listen(*this, [this] { Close(); });
}

void CombatUpgradeHintForm::OnOpen(const std::any& userData) {
    CombatFormBase::OnOpen(userData);
    // Set before the data is checked, so that a form opened with unusable data still closes on
    // time.
    mAutoCloseTime = ShowSeconds;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the form
    // must be opened with a CarPartLvData itself, not a pointer to one.
    const auto* part = std::any_cast<CarPartLvData>(&userData);
    const auto next = part ? CarPartDisplay::RowOf(*part, part->UnlockedLv + 1) : nullptr;
    if (!next) return Log::Warning("The upgrade hint needs a part that has a next level.");

    const int watched = part->AdUnlockProgress, needed = next->UnlockCostAdCount;
    UniversalUIExtension::SetLocalText(*_textHintDesc, "LVUP", needed - watched);
    // With 1 of 3 videos watched, the text gets 2 and the bar 1/3. The divisor is at least 1, so a
    // cost of 0 does not divide by zero.
    _imageProgressValue->FillAmount = MathUtil::DivToFloat(watched, std::max(needed, 1));
    _textProgressValueDesc->SetText(fmt::format("{} / {}", watched, needed));

    const auto owned = CarPartDisplay::RowOf(*part, part->UnlockedLv);
    _nowCard->ShowCarPart(owned.get());
    // A part with no row for its unlocked level has nothing to point from, so the arrow is hidden.
    _trsArrow->SetActive(owned != nullptr);
    _nextCard->ShowCarPart(next.get());
}

void CombatUpgradeHintForm::OnFormUpdate(float, float realElapseSeconds) {
    mAutoCloseTime -= realElapseSeconds;
    // Time stays below zero once it has run out, so without the IsClosing check every further
    // update would call Close again.
    if (mAutoCloseTime <= 0 && !IsClosing()) Close();
}

}  // namespace rt::Combat
