/*
 * Keeps named values in a list and turns them into plain text or JSON. Lookups scan the list from
 * the front, and Add uses one to keep keys unique, which also keeps the JSON members unique.
 */
#include "host/EventParams.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace rt {
std::string ToText(const EventValue& value) {
    // Handled apart because fmt would print a flag in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string ToJson(const EventValue& value) {
    // The JSON writer knows only doubles, and would make 0.10000000149011612 of 0.1f.
    if (const float* number = std::get_if<float>(&value); number && std::isfinite(*number)) return ToText(value);
    // A float that is infinite or not a number also comes here, and the library writes it as null.
    const auto json = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    // An indent of -1 keeps the output on one line, and malformed UTF-8 is replaced instead of
    // throwing.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

EventParams::EventParams(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Add(entry.Key, entry.Value);
}

EventParams& EventParams::Add(std::string key, EventValue value) {
    if (Find(key))
        Log::Error("The event parameter '{}' is given twice.", key);
    else
        _entries.push_back({std::move(key), std::move(value)});
    return *this;
}

const EventValue* EventParams::Find(std::string_view key) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::Key);
    return entry == _entries.end() ? nullptr : &entry->Value;
}

std::string EventParams::Text(std::string_view key) const {
    const EventValue* value = Find(key);
    return value ? ToText(*value) : "";
}

std::string EventParams::ToJson() const {
    std::string members;
    // The rt:: prefix is needed, as the member ToJson hides the free function.
    for (const auto& [key, value] : _entries)
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", rt::ToJson(key), rt::ToJson(value));
    return "{" + members + "}";
}

}  // namespace rt
