/*
 * Stores whole records as text under a single setting key, and moves unreadable ones out of the
 * way.
 */
#include "framework/data/SettingComponent.h"

#include "engine/core/Log.h"
#include "engine/scene/data/Fields.h"

namespace rt {

bool SettingComponent::ReadRecord(std::string_view key, const std::function<void(Fields&)>& describe) {
    if (!HasSetting(key)) return false;
    const std::string problem = Fields::FromText(GetString(key), describe);
    if (problem.empty()) return true;
    std::string aside = fmt::format("{}.Unreadable", key);
    // If "save.Unreadable" is taken, "save.Unreadable.2" is tried next, so an earlier leftover is
    // not overwritten.
    for (int number = 2; HasSetting(aside); ++number) aside = fmt::format("{}.Unreadable.{}", key, number);
    Log::Error("Can not read the record '{}' ({}); it is kept as '{}'.", key, problem, aside);
    // Renaming frees the key, so the next WriteRecord can not destroy the old text.
    Storage::Settings().Rename(key, aside);
    return false;
}

void SettingComponent::WriteRecord(std::string_view key, const std::function<void(Fields&)>& describe) {
    SetString(key, Fields::ToText(describe));
}

}  // namespace rt
