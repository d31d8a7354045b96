#include "shell/localization/BuiltinDataComponent.h"

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"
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
    fields("BuildInfoTextAsset", _buildInfoTextAsset);
    fields("DefaultDictionaryTextAsset", _defaultDictionaryTextAsset);
}

void BuiltinDataComponent::InitBuildInfo() {
    const std::string text = Assets::ReadText(_buildInfoTextAsset).value_or("");
    if (text.empty()) return Log::Info("Build data can not be found or empty.");
    BuildInfo info;
    if (!Fields::FromText(text, info).empty()) return Log::Warning("Parse build data failure.");
    _buildInfo = std::move(info);
}

void BuiltinDataComponent::InitDefaultDictionary() const {
    const std::string text = Assets::ReadText(_defaultDictionaryTextAsset).value_or("");
    if (text.empty()) return Log::Info("Default dictionary can not be found or empty.");
    if (!Require<LocalizationComponent>().ParseData(text)) Log::Warning("Parse default dictionary failure.");
}

}  // namespace rt
