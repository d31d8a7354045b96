/*
 * Runs the queued requests once per update, sorted by priority.
 */
#include "framework/resource/ResourceComponent.h"

#include <algorithm>
#include <utility>

#include "engine/scene/data/Fields.h"

namespace rt {

void ResourceComponent::Describe(Fields& fields) { fields("Mode", Mode); }

void ResourceComponent::OnUpdate() {
    // Requests made by a running load land in the emptied queue and wait for the next update.
    std::vector<Request> due = std::exchange(_queue, {});
    std::ranges::stable_sort(due, std::greater(), &Request::Priority);
    for (const Request& request : due) request.Load();
}

}  // namespace rt
