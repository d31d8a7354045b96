/*
 * Keeps a list of living framework components, which each joins on construction and leaves on
 * destruction.
 */
#include "framework/base/FrameworkComponent.h"

#include <fmt/core.h>

#include "engine/core/text/TypeName.h"

namespace rt {

// The derived part is not built yet, so nothing may use the new entry as its full type here.
FrameworkComponent::FrameworkComponent() { All().push_back(this); }

FrameworkComponent::~FrameworkComponent() { std::erase(All(), this); }

std::vector<FrameworkComponent*>& FrameworkComponent::All() {
    // Made on first use, so it is ready for whichever component comes first.
    static std::vector<FrameworkComponent*> components;
    return components;
}

void FrameworkComponent::ThrowMissing(const std::type_info& type) {
    throw std::logic_error(fmt::format("The start scene has no {}.", TypeName(type)));
}

}  // namespace rt
