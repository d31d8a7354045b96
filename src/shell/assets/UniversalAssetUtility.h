#pragma once

#include <string>
#include <string_view>

namespace rt {

/// Turns the short name of an asset that both modes share into its path. Nothing here checks that the asset exists.
struct UniversalAssetUtility {
    static std::string GetTextFontAsset(std::string_view name);
    static std::string GetFontAsset(std::string_view name);
    static std::string GetConfigAsset(std::string_view name, bool fromBytes = false);
    /// In the folder of the language that is current now.
    static std::string GetDictionaryAsset(std::string_view name, bool fromBytes = false);
    static std::string GetDataTableAsset(std::string_view name, bool fromBytes = false);
    static std::string GetSoAsset(std::string_view name);
    static std::string GetMusicAsset(std::string_view name);
    static std::string GetSoundAsset(std::string_view name);
    static std::string GetWavSoundAsset(std::string_view name);
    static std::string GetUISoundAsset(std::string_view name);
    static std::string GetSceneAsset(std::string_view name);
    static std::string GetEntityAsset(std::string_view name);
    /// Forms live in every mode's folder, so their name is a whole path that lacks only its ending.
    static std::string GetUIFormAsset(std::string_view name);
    static std::string GetUIAltasAsset(std::string_view name);
    static std::string GetUISpriteAsset(std::string_view name);
    static std::string GetUIVideo(std::string_view name);
    static std::string GetMaterial(std::string_view name);
};

}  // namespace rt
