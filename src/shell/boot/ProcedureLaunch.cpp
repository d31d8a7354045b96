/*
 * Settles the settings that later procedures rely on, then hands over to the splash at the first
 * update. All the work is done in `OnEnter`, where the language comes first because the resource
 * variant is derived from it.
 */
#include "shell/boot/ProcedureLaunch.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/DebuggerComponent.h"
#include "framework/data/SettingComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/boot/ProcedureSplash.h"
#include "shell/localization/BuiltinDataComponent.h"
#include "shell/localization/XmlLocalizationHelper.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt {

namespace {

constexpr std::array SupportedLanguages{Language::English, Language::Vietnamese, Language::PortuguesePortugal, Language::Russian};

/// The saved language, or else the device's; English in place of one that has no dictionary.
void InitLanguageSettings() {
    // A reference into the localization component, so the assignments below take effect there
    // directly.
    Language& language = GameLuncherEntry::Localization->CurrentLanguage;
    // An empty or unknown saved name parses to nothing and keeps the language that the component
    // already had.
    language = ParseLanguage(GameLuncherEntry::Setting->GetString(ProcedureLaunch::LanguageSetting, "")).value_or(language);
    // Checked last, so it covers the saved language and the component's own alike.
    if (std::ranges::find(SupportedLanguages, language) == SupportedLanguages.end()) language = Language::English;
    Log::Info("InitParams language settings complete, current language is '{}'.", LanguageName(language));
}

void InitCurrentVariant() {
    // The variant is left untouched when resources come straight from the editor.
    if (GameLuncherEntry::Base->EditorResourceMode) return;
    GameLuncherEntry::Resource->CurrentVariant = GameLuncherEntry::Localization->CurrentLanguage == Language::English ? "en-us" : "zh-cn";
    Log::Info("InitParams current variant complete.");
}

}  // namespace

void ProcedureLaunch::OnInit() { GameLuncherEntry::Debugger->ActiveWindow = true; }

void ProcedureLaunch::OnEnter() {
    GameLuncherEntry::BuiltinData->InitBuildInfo();
    InitLanguageSettings();
    InitCurrentVariant();
    UniversalSoundExtension::RestoreSoundSettings(*GameLuncherEntry::Sound);
    // The parser is put in place before the default dictionary is set up, and remains for the
    // dictionaries that follow.
    GameLuncherEntry::Localization->Parser = XmlLocalizationHelper::ParseData;
    GameLuncherEntry::BuiltinData->InitDefaultDictionary();
}

void ProcedureLaunch::OnUpdate(float, float) { ChangeState<ProcedureSplash>(); }

}  // namespace rt
