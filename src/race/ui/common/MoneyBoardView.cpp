/*
 * Keeps a gold counter in step with the player's record from enabling to disabling, and punches
 * its scale when the recorded amount differs from the one shown.
 */
#include "race/ui/common/MoneyBoardView.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/text/Text.h"
#include "framework/event/EventComponent.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/util/MathUtil.h"

namespace rt::VyRace {
namespace {

constexpr float Punch = 0.2f;
constexpr float PunchSeconds = 0.1f;

}  // namespace

void MoneyBoardView::OnEnable() {
    CollectTransform = &GetNode();
    SetUserCount(GameLuncherEntry::UserRacing->GetGold());
    _recordChanged = GameLuncherEntry::Event->Subscribe<UserDataChangedEvent>([this](const auto& change) { OnRecordChanged(change); });
}

void MoneyBoardView::SetUserCount(int count) {
    _oldCount = count;
    if (Text* counter = FindInChildren<Text>()) counter->SetText(MathUtil::FormatCurrency(count));
}

void MoneyBoardView::OnRecordChanged(const UserDataChangedEvent& change) {
    // Moves only the shown number: 100 with an UnrealGold of 20 becomes 120. A later real change
    // to 120 then matches and plays no punch.
    if (change.Unreal) return SetUserCount(_oldCount + change.UnrealGold);
    const int gold = GameLuncherEntry::UserRacing->GetGold();
    if (gold == _oldCount) return;
    SetUserCount(gold);
    // A punch cut short could leave the node scaled, so the scale returns to 1 before the next.
    GetNode().KillTweens();
    GetNode().SetLocalScale(Vec3(1));
    GetNode().PunchScale(Vec3(Punch), PunchSeconds, 1);
}

}  // namespace rt::VyRace
