/*
 * Builds asset paths by filling a folder, a name and an ending into one pattern under a common
 * root. Most methods only choose the folder and the ending; dictionaries also depend on the
 * current language, and forms bypass the pattern.
 */
#include "shell/assets/UniversalAssetUtility.h"

#include <fmt/core.h>

#include "framework/localization/LocalizationComponent.h"

namespace rt {
namespace {

// For example, "Fonts", "Main SDF" and "asset" give "Assets/GameUniversalAssets/Fonts/Main
// SDF.asset". The dot is added here, so an ending is passed without one.
std::string Path(std::string_view folder, std::string_view name, std::string_view ending) {
    return fmt::format("Assets/GameUniversalAssets/{}/{}.{}", folder, name, ending);
}

}  // namespace

std::string UniversalAssetUtility::GetTextFontAsset(std::string_view name) { return Path("Fonts", name, "asset"); }

std::string UniversalAssetUtility::GetFontAsset(std::string_view name) { return Path("Fonts", name, "ttf"); }

std::string UniversalAssetUtility::GetConfigAsset(std::string_view name, bool fromBytes) {
    return Path("Configs", name, fromBytes ? "bytes" : "txt");
}

// The language is read at each call, so the same name gives another path once the language
// changes. A path kept from before still points to the old language's folder.
std::string UniversalAssetUtility::GetDictionaryAsset(std::string_view name, bool fromBytes) {
    const auto* localization = FrameworkComponent::Find<LocalizationComponent>();
    // English stands in when there is no localization component, so a path can be built without
    // one.
    const Language language = localization ? localization->CurrentLanguage : Language::English;
    return Path(fmt::format("Localization/{}/Dictionaries", LanguageName(language)), name, fromBytes ? "bytes" : "xml");
}

std::string UniversalAssetUtility::GetDataTableAsset(std::string_view name, bool fromBytes) {
    return Path("DataTables", name, fromBytes ? "bytes" : "txt");
}

std::string UniversalAssetUtility::GetSoAsset(std::string_view name) { return Path("SO", name, "asset"); }

std::string UniversalAssetUtility::GetMusicAsset(std::string_view name) { return Path("Music", name, "mp3"); }

std::string UniversalAssetUtility::GetSoundAsset(std::string_view name) { return Path("Sound", name, "mp3"); }

// Shares its folder with `GetSoundAsset`; only the ending tells the two apart, so the caller has
// to know the format.
std::string UniversalAssetUtility::GetWavSoundAsset(std::string_view name) { return Path("Sound", name, "wav"); }

std::string UniversalAssetUtility::GetUISoundAsset(std::string_view name) { return Path("UISounds", name, "mp3"); }

std::string UniversalAssetUtility::GetSceneAsset(std::string_view name) { return Path("Scenes", name, "scene"); }

std::string UniversalAssetUtility::GetEntityAsset(std::string_view name) { return Path("Entities", name, "template"); }

std::string UniversalAssetUtility::GetUIFormAsset(std::string_view name) { return fmt::format("{}.template", name); }

// An atlas lies in the same folder as the single sprites.
std::string UniversalAssetUtility::GetUIAltasAsset(std::string_view name) { return Path("UI/UISprites", name, "atlas"); }

std::string UniversalAssetUtility::GetUISpriteAsset(std::string_view name) { return Path("UI/UISprites", name, "png"); }

std::string UniversalAssetUtility::GetUIVideo(std::string_view name) { return Path("UI/UIVideos", name, "mp4"); }

std::string UniversalAssetUtility::GetMaterial(std::string_view name) { return Path("Materials", name, "mat"); }

}  // namespace rt
