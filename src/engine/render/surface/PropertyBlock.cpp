/*
 * Ties each property name to a member through two tables, one of colours and one of numbers.
 * Setting a value searches the table of its type, while merging and describing walk both, so a new
 * table entry reaches all of them.
 */
#include "engine/render/surface/PropertyBlock.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

// A pointer to member is bound to no block, so one constant table serves every block.
template <class T>
struct Property {
    const char* Name;
    std::optional<T> PropertyBlock::*Member;
};

constexpr std::array<Property<Color>, 3> Colors{{
    {"_Color", &PropertyBlock::Tint},
    {"_Accent", &PropertyBlock::Accent},
    {"_Paint", &PropertyBlock::Paint},
}};
constexpr std::array<Property<float>, 4> Floats{{
    {"_opacity", &PropertyBlock::Opacity},
    {"_enemy", &PropertyBlock::Enemy},
    {"_level", &PropertyBlock::Level},
    {"_lost", &PropertyBlock::Lost},
}};

void Set(PropertyBlock& block, const auto& properties, std::string_view name, auto value) {
    const auto found = std::ranges::find_if(properties, [&](const auto& property) { return property.Name == name; });
    // A name from the other table is not found either: setting "_opacity" as a colour logs a
    // warning and changes nothing.
    if (found == properties.end())
        Log::Warning("Materials have no property '{}' of this type.", name);
    else
        block.*found->Member = value;
}

void ForEachProperty(const auto& visit) {
    std::ranges::for_each(Colors, visit);
    std::ranges::for_each(Floats, visit);
}

}  // namespace

void PropertyBlock::SetColor(std::string_view name, Color value) { Set(*this, Colors, name, value); }

void PropertyBlock::SetFloat(std::string_view name, float value) { Set(*this, Floats, name, value); }

PropertyBlock PropertyBlock::Over(const PropertyBlock& fallback) const {
    PropertyBlock merged = fallback;
    ForEachProperty([&](const auto& property) {
        // Being set is what counts, not the value: an opacity of 0 here still beats a fallback of
        // 1.
        if (this->*property.Member) merged.*property.Member = this->*property.Member;
    });
    return merged;
}

void PropertyBlock::Describe(Fields& fields) {
    ForEachProperty([&](const auto& property) { fields(property.Name, this->*property.Member); });
}

}  // namespace rt
