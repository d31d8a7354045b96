/*
 * Turns type information into readable names, and enumeration values into names and back. An
 * EnumTable pairs the comma-separated names with its values by position.
 */
#include "engine/core/Reflection.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/Strings.h"

namespace rt {

std::string FullTypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string_view full = name ? name.get() : type.name();
    return std::string(full.starts_with("rt::") ? full.substr(4) : full);
}

std::string TypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    // Searching back from the first '<' skips scopes inside template arguments:
    // "ui::List<core::Item>" becomes "List<core::Item>".
    const size_t scope = full.rfind("::", full.find('<'));
    return scope == full.npos ? full : full.substr(scope + 2);
}

std::string EnumTable::NameOf(int64_t value) const {
    const auto found = std::ranges::find(_values, value);
    if (found == _values.end()) return std::to_string(value);
    // The list is the macro's argument text, so names after a comma carry a space. Of members with
    // equal values, the first one's name is given.
    return std::string(Strings::Trim(Strings::Split(_names, ',')[size_t(found - _values.begin())]));
}

std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const {
    const auto names = Strings::Split(_names, ',');
    for (size_t index = 0; index < _values.size(); ++index) {
        // The match is exact, and a number that NameOf gave for an unnamed value is not read back.
        if (Strings::Trim(names[index]) == name) return _values[index];
    }
    return std::nullopt;
}

}  // namespace rt
