/*
 * Reads two text assets named by the component's fields: one is parsed into the build info, the
 * other is handed to the localization component as its default dictionary. The two loaders do not
 * depend on each other. Each treats an unreadable asset like an empty one, and on any failure logs
 * and returns.
 */
#include "shell/localization/BuiltinDataComponent.h"

#include "engine/core/Log.h"
#include "engine/scene/data/Assets.h"
#include "engine/scene/data/Fields.h"
#include "framework/localization/LocalizationComponent.h"

namespace rt {

void BuildInfo::Describe(Fields& fields) {
    fields("GameVersion", GameVersion);
    fields("InternalGameVersion", InternalGameVersion);
    fields("CheckVersionUrl", CheckVersionUrl);
    fields("WindowsAppUrl", WindowsAppUrl);
    fields("MacOSAppUrl", MacOSAppUrl);
    fields("IOSAppUrl", IOSAppUrl);
    fields("AndroidAppUrl", AndroidAppUrl);
}

void BuiltinDataComponent::Describe(Fields& fields) {
    fields("BuildInfoTextAsset", m_BuildInfoTextAsset);
    fields("DefaultDictionaryTextAsset", m_DefaultDictionaryTextAsset);
}

void BuiltinDataComponent::InitBuildInfo() {
    const std::string text = Assets::ReadText(m_BuildInfoTextAsset).value_or("");
    if (text.empty()) return Log::Info("Build data can not be found or empty.");
    // Parsing fills a local copy, so text that fails halfway leaves the stored build info as it
    // was.
    BuildInfo info;
    if (!Fields::FromText(text, info).empty()) return Log::Warning("Parse build data failure.");
    m_BuildInfo = std::move(info);
}

void BuiltinDataComponent::InitDefaultDictionary() const {
    const std::string text = Assets::ReadText(m_DefaultDictionaryTextAsset).value_or("");
    if (text.empty()) return Log::Info("Default dictionary can not be found or empty.");
    // The localization component is asked for only when there is text to parse.
    if (!Require<LocalizationComponent>().ParseData(text)) Log::Warning("Parse default dictionary failure.");
}

}  // namespace rt
