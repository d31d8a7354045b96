/*
 * Reads the level id on enabling only, so a later change shows once the node is enabled again.
 */
#include "race/ui/common/UILevelIndexView.h"

#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::VyRace {

void UILevelIndexView::OnEnable() {
    if (Text* label = FindInChildren<Text>())
        UniversalUIExtension::SetLocalText(*label, "UILevel", GameLuncherEntry::UserRacing->GetUILevelId());
}

}  // namespace rt::VyRace
