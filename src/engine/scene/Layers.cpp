/*
 * Looks up a layer's number by name in the table loaded from the asset, and gives none both when
 * the table fails to load and when it lacks the name.
 */
#include "engine/scene/Layers.h"

#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

struct LayerNames {
    std::map<std::string, int> Numbers;

    void Describe(Fields& fields) { fields("Layers", Numbers); }
};

}  // namespace

std::optional<int> Layers::Find(std::string_view name) {
    const auto names = Assets::Load<LayerNames>("Assets/Resources/Layers.asset");
    if (!names) return std::nullopt;
    const auto found = names->Numbers.find(std::string(name));
    return found == names->Numbers.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace rt
