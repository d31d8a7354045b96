#include "engine/core/text/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace rt {

std::string FullTypeName(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(std::type_index type) {
    const std::string name = FullTypeName(type);
    const auto scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace rt
