#pragma once

#include <optional>
#include <string>

#include "framework/base/FrameworkComponent.h"

namespace rt {

struct BuildInfo {
    std::string GameVersion;
    int InternalGameVersion = 0;
    std::string CheckVersionUrl;
    std::string WindowsAppUrl;
    std::string MacOSAppUrl;
    std::string IOSAppUrl;
    std::string AndroidAppUrl;

    void Describe(Fields& fields);
};

/// What a check for a newer version would be told.
struct VersionInfo {
    bool ForceUpdateGame = false;
    std::string LatestGameVersion;
    int InternalGameVersion = 0;
    int InternalResourceVersion = 0;
    std::string UpdatePrefixUri;
    int VersionListLength = 0;
    int VersionListHashCode = 0;
    int VersionListCompressedLength = 0;
    int VersionListCompressedHashCode = 0;
};

/// The two texts that are read at launch, before any loading: the build information and the default dictionary.
/// The game starts without either.
class BuiltinDataComponent final : public FrameworkComponent {
public:
    void Describe(Fields& fields) override;

    void InitBuildInfo();
    void InitDefaultDictionary() const;
    const std::optional<BuildInfo>& GetBuildInfo() const { return m_BuildInfo; }

private:
    std::string m_BuildInfoTextAsset;          ///< path of a JSON file
    std::string m_DefaultDictionaryTextAsset;  ///< path of an XML file
    std::optional<BuildInfo> m_BuildInfo;
};

}  // namespace rt
