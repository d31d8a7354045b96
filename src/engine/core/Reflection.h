#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace rt {

/// A type's name with its namespaces, less the outermost "rt::".
std::string FullTypeName(const std::type_info& type);
/// A type's name without namespaces. `TypeName(typeid(object))` names an object's class.
std::string TypeName(const std::type_info& type);

/// The names of one enumeration's members; see `RT_ENUM_NAMES`.
class EnumTable {
public:
    template <class Enum>
    EnumTable(std::string_view names, std::initializer_list<Enum> values) : _names(names) {
        for (const Enum value : values) _values.push_back(int64_t(value));
    }

    /// The number, for a value without a name.
    std::string NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;
    std::string_view AllNames() const { return _names; }

private:
    std::string_view _names;  ///< separated by commas
    std::vector<int64_t> _values;
};

/// Lets data files and logs name an enumeration's members. Goes in the enumeration's namespace, outside any class:
///     enum class Side { Left, Right };
///     RT_ENUM_NAMES(Side, Left, Right)
#define RT_ENUM_NAMES(Enum, ...)                                         \
    inline const ::rt::EnumTable& NamesOf(Enum) {                        \
        using enum Enum;                                                 \
        static const ::rt::EnumTable table(#__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                    \
    }

template <class Enum>
concept NamedEnum = requires(Enum value) {
    NamesOf(value);
};

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return NamesOf(value).NameOf(int64_t(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto value = NamesOf(Enum{}).ValueOf(name);
    return value ? std::optional(Enum(*value)) : std::nullopt;
}

}  // namespace rt
