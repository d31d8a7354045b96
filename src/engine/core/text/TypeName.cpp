#include "engine/core/text/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace rt {

std::string FullTypeName(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

// Kept, since demangling takes microseconds and a state machine's name may be asked for every frame.
std::string TypeName(std::type_index type) {
    static std::mutex guard;
    static std::unordered_map<std::type_index, std::string> names;
    const std::scoped_lock lock(guard);
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        const std::string name = FullTypeName(type);
        const auto scope = name.rfind("::", name.find('<'));
        entry->second = scope == name.npos ? name : name.substr(scope + 2);
    }
    return entry->second;
}

}  // namespace rt
