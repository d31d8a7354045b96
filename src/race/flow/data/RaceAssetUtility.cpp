/*
 * Builds the path strings of the race mode's assets. Apart from the two sound getters, which
 * forward to `UniversalAssetUtility`, each getter picks a folder and an ending, and `Path` joins
 * them with the name. Nothing here checks that the asset exists.
 */
#include "race/flow/data/RaceAssetUtility.h"

#include <fmt/core.h>

#include "framework/localization/LocalizationComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/assets/UniversalAssetUtility.h"

namespace rt::VyRace {
namespace {

// The folder comes without outer slashes and the ending without its dot: `Path("So",
// "GameSetting", "asset")` gives "Assets/GameMain/So/GameSetting.asset".
std::string Path(std::string_view folder, std::string_view name, std::string_view ending) {
    return fmt::format("Assets/GameMain/{}/{}.{}", folder, name, ending);
}

}  // namespace

std::string RaceAssetUtility::GetSoAsset(std::string_view name) { return Path("So", name, "asset"); }
std::string RaceAssetUtility::GetDataTableAsset(std::string_view name, bool fromBytes) {
    return Path("DataTables", name, fromBytes ? "bytes" : "txt");
}
std::string RaceAssetUtility::GetConfigAsset(std::string_view name, bool fromBytes) {
    return Path("Configs", name, fromBytes ? "bytes" : "txt");
}

// The language is read on every call, so a path kept from before a change of language still names
// the old language's dictionary.
std::string RaceAssetUtility::GetDictionaryAsset(std::string_view name, bool fromBytes) {
    const Language language = GameLuncherEntry::Localization->CurrentLanguage;
    // The formatted folder is a temporary that lives until `Path` has returned, so the view of it
    // stays valid.
    return Path(fmt::format("Localization/{}/Dictionaries", LanguageName(language)), name, fromBytes ? "bytes" : "xml");
}

std::string RaceAssetUtility::GetFontAsset(std::string_view name) { return Path("Fonts", name, "ttf"); }
// Shares its folder with `GetFontAsset`; only the ending tells the two apart.
std::string RaceAssetUtility::GetTextFontAsset(std::string_view name) { return Path("Fonts", name, "asset"); }
std::string RaceAssetUtility::GetSceneAsset(std::string_view name) { return Path("Scenes", name, "scene"); }
std::string RaceAssetUtility::GetLevelSceneAsset(std::string_view name) { return Path("Scenes/Level", name, "scene"); }
std::string RaceAssetUtility::GetMusicAsset(std::string_view name) { return Path("Music", name, "mp3"); }
std::string RaceAssetUtility::GetSoundAsset(std::string_view name) { return UniversalAssetUtility::GetSoundAsset(name); }
std::string RaceAssetUtility::GetUISoundAsset(std::string_view name) { return UniversalAssetUtility::GetUISoundAsset(name); }
std::string RaceAssetUtility::GetEntityAsset(std::string_view name) { return Path("Entities", name, "template"); }
std::string RaceAssetUtility::GetUIAltasAsset(std::string_view name) { return Path("UI/UISprites", name, "atlas"); }
std::string RaceAssetUtility::GetUISpriteAsset(std::string_view name) { return Path("UI/UISprites", name, "png"); }
std::string RaceAssetUtility::GetUIVideo(std::string_view name) { return Path("UI/UIVideos", name, "mp4"); }
std::string RaceAssetUtility::GetMaterial(std::string_view name) { return Path("Materials", name, "mat"); }

}  // namespace rt::VyRace
