#pragma once

#include <string>
#include <typeindex>

namespace rt {

/// As the source spells it, with its namespaces.
std::string FullTypeName(std::type_index type);
/// A class's name without its namespaces.
std::string TypeName(std::type_index type);

}  // namespace rt
