/*
 * Finds the bytes of an asset, turns them into JSON or fields, and keeps finished assets for
 * reuse. Mounted bytes take precedence over files below the root folder. The reading helpers
 * report trouble by throwing AssetError, and Cached, which runs the loading code, turns exceptions
 * into a log entry and a null result.
 */
#include "engine/scene/data/Assets.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/core/text/JsonText.h"
#include "engine/scene/data/Fields.h"
#include "engine/scene/data/Registry.h"

namespace rt {
namespace {

constexpr std::string_view Prefix = "Assets/";

using Key = std::pair<std::string, std::type_index>;

std::filesystem::path root = RATTLETRAP_ASSETS;
std::map<std::string, std::string, std::less<>> mounted;
// The type belongs to the key because the pointer is stored as void: an entry may only be cast
// back to the type it was stored under.
std::map<Key, std::shared_ptr<void>> cache;
std::set<Key> underway;

}  // namespace

void Assets::SetRoot(const std::filesystem::path& folder) {
    root = folder.empty() ? RATTLETRAP_ASSETS : folder;
    mounted.clear();
    cache.clear();
}

std::filesystem::path Assets::FileOf(std::string_view path) { return FileOf(path, root); }

std::filesystem::path Assets::FileOf(std::string_view path, const std::filesystem::path& folder) {
    // "Assets/Maps/a.json" and "Maps/a.json" name the same file, but mounted and cache compare the
    // path as written and treat them as two.
    return (folder.empty() ? RATTLETRAP_ASSETS : folder) / (path.starts_with(Prefix) ? path.substr(Prefix.size()) : path);
}

bool Assets::Exists(std::string_view path) {
    std::error_code error;
    return mounted.contains(path) || std::filesystem::is_regular_file(FileOf(path), error);
}

void Assets::Mount(const std::string& path, std::string bytes) {
    mounted[path] = std::move(bytes);
    // Drops the asset under every type it was loaded as. Entries of other paths stay, with
    // whatever they hold of the old one.
    std::erase_if(cache, [&](const auto& entry) { return entry.first.first == path; });
}

std::optional<std::string> Assets::ReadText(std::string_view path) {
    const auto found = mounted.find(path);
    return found != mounted.end() ? found->second : Files::Read(FileOf(path));
}

std::string Assets::ReadBytes(const std::string& path) {
    if (auto bytes = ReadText(path)) return std::move(*bytes);
    throw AssetError(path, "the file is missing or unreadable");
}

std::shared_ptr<const Json> Assets::ReadJson(const std::string& path) {
    // Stays outside the try, since its error names the path already and would get it twice.
    const std::string text = ReadBytes(path);
    try {
        return std::make_shared<Json>(ParseJson(text));
    } catch (const std::exception& error) {
        throw AssetError(path, error.what());
    }
}

std::shared_ptr<void> Assets::Cached(const std::string& path, std::type_index type, const std::function<std::shared_ptr<void>()>& make) {
    const Key key{path, type};
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    // If A loads B and B asks for A again, A's key is still here, so the inner request gets null
    // instead of recursing without end.
    if (!underway.insert(key).second) {
        Log::Error("{}: it contains itself", path);
        return nullptr;
    }
    std::shared_ptr<void> asset;
    try {
        asset = make();
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
    } catch (const std::exception& error) {
        Log::Error("{}: {}", path, error.what());
    }
    underway.erase(key);
    // A failure is not remembered, so the next request tries again and logs again.
    if (asset) cache.emplace(key, asset);
    return asset;
}

std::shared_ptr<Asset> Assets::MakeNamedType(const Json& json, const std::string& path) {
    const auto named = json.find("Class");
    // Null means that the data names no class, which is left to the caller; a name that is not
    // registered throws.
    if (named == json.end() || !named->is_string()) return nullptr;
    auto asset = Registry::MakeAsset(named->get<std::string>());
    if (!asset) throw AssetError(path, fmt::format("no class of asset is registered as {}", named->dump()));
    return asset;
}

void Assets::ReadFields(const Json& json, const std::string& path, bool mayNameType, const std::function<void(Fields&)>& describe) {
    Fields::Context context{.Source = path};
    Fields::ReadObject(json, context, "", [&](Fields& fields) {
        if (mayNameType) fields.Raw("Class");
        describe(fields);
    });
    // Thrown only after describe has run, so one message lists all the problems, and the object
    // may be partly filled by then.
    if (!context.Problems.empty()) throw AssetError(path, fmt::format("{}", fmt::join(context.Problems, "; ")));
}

void Assets::ReportWrongClass(const std::string& path, std::type_index wanted) { Log::Error("{}: it is no {}", path, TypeName(wanted)); }

}  // namespace rt
