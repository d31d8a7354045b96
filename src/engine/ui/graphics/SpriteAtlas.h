#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphics/Sprite.h"

namespace rt {

class Fields;

/// Sprites that code asks for by name: those in some folders, and some more under names of their own.
class SpriteAtlas {
public:
    void Describe(Fields& fields);

    /// None if it has no such sprite.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

private:
    std::vector<std::string> _folders;
    std::map<std::string, std::shared_ptr<Sprite>> _sprites;
};

}  // namespace rt
