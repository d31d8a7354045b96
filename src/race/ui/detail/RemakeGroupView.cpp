/*
 * Turns a block's type into a list of values and fills the panel's rows with them. `Show` builds
 * the list, asks `RefreshLock` whether the player may tune yet, then gives each row its value, its
 * range and, where allowed, a callback that writes into the player's race record. Rows left over
 * are hidden, and the panel's height follows the number of values. The two panels differ in row
 * height, and the B panel adds a level check with a button that tells the player the level.
 */
#include "race/ui/detail/RemakeGroupView.h"

#include <algorithm>

#include "engine/scene/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizationComponent.h"
#include "race/builder/config/BlockSoKinds.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/build/BuildForm.h"
#include "race/ui/guide/GameGuideCtrl.h"
#include "shell/GameLuncherEntry.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

// Canvas units.
constexpr float RowHeightA = 160;
constexpr float RowHeightB = 150;
constexpr float Padding = 20;

// `Editable` needs `Tuned` to be set, because the callback in `Fill` writes through the member
// pointer without checking it.
struct Attribute {
    std::string_view NameKey;
    float Suggested;
    ValueModifyRange Range;
    float BlockRemakeAttrInfo::*Tuned = nullptr;  ///< none: the value is always the suggested one
    bool Editable = false;
};

// The order of the list is the order of the rows. A block of another kind gives an empty list,
// which makes `Show` hide the panel.
std::vector<Attribute> AttributesOf(const BlockSo& block) {
    using Info = BlockRemakeAttrInfo;
    if (const auto* jet = dynamic_cast<const BlockJetEngineSo*>(&block)) {
        // Neither value sets `Editable`, so both rows stay read-only at any level.
        return {{"Force", jet->Force, jet->ForceRange, &Info::Force}, {"Duration", jet->Duration, jet->DurationRange, &Info::Duration}};
    }
    if (const auto* wheel = dynamic_cast<const BlockWheelSo*>(&block)) {
        return {{"MaxSpeed", wheel->MaxSpeed, wheel->MaxSpeedRange, &Info::MaxSpeed, true},
                {"MaxSpeedAcc", wheel->MaxSpeedAcc, wheel->MaxSpeedAccRange, &Info::MaxSpeedAcc, true},
                {"SusSpring", wheel->SusSpring, wheel->SusSpringRange, &Info::SusSpring, true},
                {"SusDamper", wheel->SusDamper, wheel->SusDamperRange, &Info::SusDamper, true}};
    }
    if (const auto* body = dynamic_cast<const BlockBodySo*>(&block)) {
        // The load weight has no field in the record, so its row shows the suggested value and
        // cannot be edited.
        return {{"LoadWeight", float(body->LoadWeight), body->LoadWeightRange},
                {"Mass", body->Mass, body->MassRange, &Info::Mass, true},
                {"PitchForce", body->PitchForce, body->PitchForceRange, &Info::PitchForce, true}};
    }
    return {};
}

void Fill(RemakeAttrItem& row, int blockId, const Attribute& attribute, bool unlocked) {
    const BlockRemakeAttrInfo* info = GameLuncherEntry::UserRacing->GetRemakeAttrInfo(blockId);
    // The row can call this after the attribute list in `Show` is gone, so the id and the member
    // pointer are copied. The record is looked up again at each change, and a change without one
    // is dropped.
    const auto store = [blockId, tuned = attribute.Tuned](float value) {
        if (BlockRemakeAttrInfo* target = GameLuncherEntry::UserRacing->GetRemakeAttrInfo(blockId)) target->*tuned = value;
    };
    row.InitAttrValue(info && attribute.Tuned ? info->*attribute.Tuned : attribute.Suggested, attribute.Suggested, attribute.Range,
                      GameLuncherEntry::Localization->GetString(attribute.NameKey),
                      attribute.Editable && unlocked ? store : std::function<void(float)>());
}

int RemakeLevel() { return GameGuideCtrl::Instance().Setting().RemakeLevel; }

void OnClickBtnCondition() { BuildForm::ShowToastDialog({}, GameLuncherEntry::Localization->GetString("Code26", RemakeLevel())); }

}  // namespace

void RemakeGroupView::Show(const BlockSo& block) {
    const std::vector<Attribute> attributes = AttributesOf(block);
    GetNode().SetActive(!attributes.empty());
    const bool unlocked = RefreshLock();
    // `index` advances only when a row takes a value, so an empty handle does not use one up. With
    // two values and the rows R0, empty, R2, R3, the values go to R0 and R2, and R3 is hidden.
    for (std::size_t index = 0; const Handle<RemakeAttrItem>& row : attrItemList) {
        if (row && index < attributes.size()) {
            Fill(*row, block.Id, attributes[index++], unlocked);
        } else if (row) {
            row->Hide();
        }
    }
    GetNode().GetOrAdd<RectTransform>().SetHeight(GetHeight(int(attributes.size())));
}

// A body's three values in the B panel give 3 * 150 + 20 = 470.
float RemakeGroupView::GetHeight(int rows) const { return float(rows) * _rowHeight + Padding; }

bool RemakeGroupView::IsAttrChanged() const {
    // A hidden row keeps the flag from the block it last showed, so only active rows count.
    return std::ranges::any_of(attrItemList, [](const auto& row) { return row && row->GetNode().IsActiveSelf() && row->IsAttrChanged(); });
}

std::array<float, 3> RemakeGroupView::GetFirstAttrRange() const {
    // Without a first row the result is three zeros.
    if (attrItemList.empty() || !attrItemList.front()) return {};
    const RemakeAttrItem& first = *attrItemList.front();
    return {first.Range().MinValue, first.Range().MaxValue, first.CurValue()};
}

void RemakeGroupView::Describe(Fields& fields) { fields("Rows", attrItemList); }

RemakeAGroupView::RemakeAGroupView() : RemakeGroupView(RowHeightA) {}

RemakeBGroupView::RemakeBGroupView() : RemakeGroupView(RowHeightB) {}

void RemakeBGroupView::OnCreate() {
    if (!btnCondition) return;
    btnCondition->Clicked.Listen(*this, OnClickBtnCondition);
}

bool RemakeBGroupView::RefreshLock() {
    // The required level itself unlocks the panel: if it were 5, level 4 would show the button and
    // level 5 would hide it.
    const bool unlocked = GameLuncherEntry::UserRacing->GetUILevelId() >= RemakeLevel();
    if (btnCondition) btnCondition->GetNode().SetActive(!unlocked);
    return unlocked;
}

void RemakeBGroupView::Describe(Fields& fields) {
    RemakeGroupView::Describe(fields);
    fields("Lock", btnCondition);
}

}  // namespace rt::VyRace
