/*
 * Answers sprite requests from a cache of atlases, loading an atlas through the resource queue
 * when it is first needed. OnCreate puts the folder path into the form that RequestAtlas joins
 * with the atlas name. A loaded atlas stays in the cache for as long as the component lives.
 */
#include "framework/resource/SpriteAtlasPoolComponent.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/SpriteAtlas.h"
#include "framework/resource/ResourceComponent.h"

namespace rt {

void SpriteAtlasPoolComponent::Describe(Fields& fields) { fields("SpriteAtlasAssetFolderPath", SpriteAtlasAssetFolderPath); }

void SpriteAtlasPoolComponent::OnCreate() {
    std::string& folder = SpriteAtlasAssetFolderPath;
    if (folder.empty()) return Log::Error("<color=yellow>图集存放路径为空！！！需在SpriteAtlasPoolComponent中填写</color>");
    // The path must end in one slash for the joining later: "Art\Atlas" becomes "Art/Atlas/".
    std::ranges::replace(folder, '\\', '/');
    if (!folder.ends_with('/')) folder += '/';
}

void SpriteAtlasPoolComponent::GetSprite(const std::string& atlasName, const std::string& spriteName, SpriteCallback callBack) {
    RequestAtlas(atlasName, [=](SpriteAtlas& atlas) {
        std::shared_ptr<Sprite> sprite = atlas.GetSprite(spriteName);
        if (!sprite) Log::Error("The atlas {} has no sprite '{}'.", atlasName, spriteName);
        callBack(std::move(sprite));
    });
}

void SpriteAtlasPoolComponent::AtlasRegistered(const std::string& atlasName, std::shared_ptr<SpriteAtlas> atlas) {
    // Two requests made before the atlas is loaded both load it. The second finds the name taken
    // and leaves the first entry in place.
    CachedSpriteAtlasMap.try_emplace(atlasName, std::move(atlas));
}

void SpriteAtlasPoolComponent::RequestAtlas(const std::string& atlasName, const std::function<void(SpriteAtlas&)>& callBack) {
    if (const auto cached = CachedSpriteAtlasMap.find(atlasName); cached != CachedSpriteAtlasMap.end()) {
        return callBack(*cached->second);
    }
    auto* resources = Find<ResourceComponent>();
    if (!resources) return Log::Error("还未设置加载模式");
    const std::string path = SpriteAtlasAssetFolderPath + atlasName + ".atlas";
    // The highest priority puts atlases ahead of lower-priority requests that are due in the same
    // update.
    resources->LoadAsset<SpriteAtlas>(
        path, std::numeric_limits<int>::max(),
        [=, this](std::shared_ptr<SpriteAtlas> atlas) {
            // Cached before the callback runs, so a request for the same atlas made inside it is
            // answered at once.
            AtlasRegistered(atlasName, atlas);
            callBack(*atlas);
        },
        [=](const std::string& message) {
            Log::Error("加载SpriteAtlas资源失败！！！atlasName={0} \natlasAssetPath={1} \nassetName={1} \nerrorMessage={2}\n", atlasName,
                       path, message);
        });
}

}  // namespace rt
