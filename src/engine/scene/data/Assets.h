#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/text/Json.h"
#include "engine/scene/data/Asset.h"

namespace rt {

/// Loads content by path ("Assets/..."). Each file is read once and then shared.
///
/// An asset class says how it is made by having one of these, looked for in this order. All may throw `AssetError`.
///   static std::shared_ptr<T> Load(const std::string& path)
///   T(const std::string& path, std::string bytes)
///   static std::shared_ptr<T> FromJson(const Json&, const std::string& path)    may also stand inline in a field
///   void Describe(Fields&)                                                      likewise
class Assets {
public:
    /// The folder that "Assets/" stands for; empty means the one in the source tree. Forgets all that was loaded.
    static void SetRoot(const std::filesystem::path& folder);
    static std::filesystem::path FileOf(std::string_view path);
    /// The same under a root that may not be set yet.
    static std::filesystem::path FileOf(std::string_view path, const std::filesystem::path& root);
    static bool Exists(std::string_view path);

    /// None when the file cannot be read.
    static std::optional<std::string> ReadText(std::string_view path);
    /// For an asset's own loading code: these two throw `AssetError`.
    static std::string ReadBytes(const std::string& path);
    static std::shared_ptr<const Json> ReadJson(const std::string& path);

    /// Gives a path content of the caller's, in place of any file, until the root is set again.
    static void Mount(const std::string& path, std::string bytes);

    /// Logs an error and returns null when the asset is missing, broken or of another class.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        using Plain = std::remove_const_t<T>;
        if constexpr (std::derived_from<T, Asset>) {
            const auto asset =
                std::static_pointer_cast<Asset>(Cached(path, typeid(Asset), [&] { return std::shared_ptr<Asset>(Make<Plain>(path)); }));
            return Checked<T>(asset, path);
        } else {
            return std::static_pointer_cast<T>(Cached(path, typeid(T), [&] { return Make<Plain>(path); }));
        }
    }

    template <class T>
    static constexpr bool CanBeInline = requires(T& asset, Fields& fields) {
        asset.Describe(fields);
    }
    || requires(const Json& json) { T::FromJson(json, std::string()); };

    /// Throws `AssetError`.
    template <class T>
    static std::shared_ptr<T> FromJson(const Json& json, const std::string& path) {
        if constexpr (requires { T::FromJson(json, path); }) {
            return T::FromJson(json, path);
        } else {
            std::shared_ptr<T> asset;
            if constexpr (std::derived_from<T, Asset>) asset = Checked<T>(MakeNamedType(json, path), path);
            if constexpr (std::default_initializable<T>) asset = asset ? asset : std::make_shared<T>();
            if (!asset) throw AssetError(path, "it names no \"Class\" that fits");
            ReadFields(json, path, std::derived_from<T, Asset>, [&](Fields& fields) { asset->Describe(fields); });
            return asset;
        }
    }

private:
    template <class T>
    static std::shared_ptr<T> Make(const std::string& path) {
        if constexpr (requires { T::Load(path); }) {
            return T::Load(path);
        } else if constexpr (requires { T(path, path); } && !std::is_aggregate_v<T>) {
            return std::make_shared<T>(path, ReadBytes(path));
        } else {
            auto asset = FromJson<T>(*ReadJson(path), path);
            if constexpr (std::derived_from<T, Asset>) asset->AssetPath = path;
            return asset;
        }
    }

    template <class T>
    static std::shared_ptr<T> Checked(const std::shared_ptr<Asset>& asset, const std::string& path) {
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) ReportWrongClass(path, typeid(T));
        return typed;
    }

    static std::shared_ptr<void> Cached(const std::string& path, std::type_index type, const std::function<std::shared_ptr<void>()>& make);
    /// Null when the data names no class.
    static std::shared_ptr<Asset> MakeNamedType(const Json& json, const std::string& path);
    static void ReadFields(const Json& json, const std::string& path, bool mayNameType, const std::function<void(Fields&)>& describe);
    static void ReportWrongClass(const std::string& path, std::type_index wanted);
};

}  // namespace rt
