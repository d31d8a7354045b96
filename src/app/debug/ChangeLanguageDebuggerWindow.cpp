/*
 * Links each language button to a choice that is applied, stored and followed by a restart
 * request. The click handler only raises `m_NeedRestart`; the request itself goes out from the
 * next update.
 */
#include "app/debug/ChangeLanguageDebuggerWindow.h"

#include <utility>

#include "engine/scene/data/Fields.h"
#include "engine/ui/controls/Button.h"
#include "framework/base/BaseComponent.h"
#include "framework/data/SettingComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/boot/ProcedureLaunch.h"

namespace rt {

void ChangeLanguageDebuggerWindow::Describe(Fields& fields) { fields("Buttons", _buttons); }

void ChangeLanguageDebuggerWindow::OnCreate() {
    for (const auto& [name, button] : _buttons) {
        const auto language = ParseLanguage(name);
        // An entry whose name is no known language, or whose button is missing, gets no listener.
        if (language && button) button->Clicked.Listen(*this, [this, language] { Choose(*language); });
    }
}

void ChangeLanguageDebuggerWindow::OnUpdate() {
    // The exchange clears the flag as it reads it, so one choice emits one request.
    if (std::exchange(m_NeedRestart, false)) GameLuncherEntry::Base->RestartRequested.Emit();
}

void ChangeLanguageDebuggerWindow::Choose(Language language) {
    GameLuncherEntry::Localization->CurrentLanguage = language;
    GameLuncherEntry::Setting->SetString(ProcedureLaunch::LanguageSetting, LanguageName(language));
    GameLuncherEntry::Setting->Save();
    m_NeedRestart = true;
}

}  // namespace rt
