/*
 * Looks sprites up by name, first among those listed one by one and then as files in the folders.
 */
#include "engine/ui/graphics/SpriteAtlas.h"

#include "engine/scene/data/Fields.h"

namespace rt {

void SpriteAtlas::Describe(Fields& fields) {
    fields("Folders", _folders);
    fields("Sprites", _sprites);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    if (const auto named = _sprites.find(std::string(name)); named != _sprites.end()) return named->second;
    // Folder order counts before the ending: a .png in an earlier folder wins over an .svg in a
    // later one.
    for (const std::string& folder : _folders)
        for (const char* ending : {".svg", ".png"})
            if (const std::string path = folder + '/' + std::string(name) + ending; Assets::Exists(path)) return Assets::Load<Sprite>(path);
    return nullptr;
}

}  // namespace rt
