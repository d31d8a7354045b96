#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/base/FrameworkComponent.h"

namespace rt {

class Sprite;
class SpriteAtlas;

/// Finds sprites by the name of their atlas and their own. All atlases lie in one folder.
class SpriteAtlasPoolComponent : public FrameworkComponent {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<Sprite>)>;

    std::string SpriteAtlasAssetFolderPath;

    void Describe(Fields& fields) override;

    /// Calls back at once when the atlas has been loaded before, else in a later frame: capture handles. The sprite is
    /// null, and an error logged, when the atlas lacks it. An atlas that cannot be loaded is logged, and the callback never runs.
    void GetSprite(const std::string& atlasName, const std::string& spriteName, SpriteCallback callBack);

private:
    void OnCreate() override;
    void RequestAtlas(const std::string& atlasName, const std::function<void(SpriteAtlas&)>& callBack);
    void AtlasRegistered(const std::string& atlasName, std::shared_ptr<SpriteAtlas> atlas);

    std::map<std::string, std::shared_ptr<SpriteAtlas>> CachedSpriteAtlasMap;
};

}  // namespace rt
