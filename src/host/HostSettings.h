#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/ServiceIds.h"

namespace rt {

enum class RunMode { Debug, Release };

/// How each ad turns out. Manual leaves it to the player; Watch and Skip stand in for one.
enum class AdOutcome { Manual, Watch, Skip, NoFill, Fail };

enum class InstallKind { Paid, Organic };

/// What a phone and the build's configuration would supply; docs/services.md lists the keys.
struct HostSettings {
    static constexpr auto ShippedFile = "Assets/Host/host.json";

    /// Takes the language from the locale and the memory from this computer.
    HostSettings();

    /// Takes over the members of the JSON object in a file. Throws `std::runtime_error` with the file and the reason.
    void Merge(const std::filesystem::path& file);
    /// Sets one member from a word. Throws `std::runtime_error` for an unknown key or an unfit value.
    void Set(std::string_view key, std::string_view value);

    /// The two-letter code of Language.
    std::string LanguageCode() const;

    std::string Language;  ///< by name, such as "English"
    RunMode Mode = RunMode::Release;
    std::string Version;
    bool HaveAd = true;
    bool CanInitAds = true;
    bool Online = true;
    AdOutcome Ad = AdOutcome::Manual;
    float Ecpm = 0;  ///< dollars for a thousand impressions
    int MemoryMb = 0;
    bool Tablet = false;
    InstallKind Install = InstallKind::Paid;
    std::string ReleaseHost, TestHost;  ///< of the maker's web API; empty for none
    ServiceIds Ids;
    std::string RevenueAppId, RevenueAppKey;
};

}  // namespace rt
