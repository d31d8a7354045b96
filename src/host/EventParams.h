#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

using EventValue = std::variant<bool, std::int64_t, float, double, std::string>;

/// A text as it is, a number in its shortest form, a flag as "True" or "False".
std::string ToText(const EventValue& value);
std::string ToJson(const EventValue& value);

/// Named values in the order they were added: what the game and the outside services tell each other.
class EventParams {
public:
    struct Entry {
        std::string Key;
        EventValue Value;
    };

    EventParams() = default;
    EventParams(std::initializer_list<Entry> entries);

    /// A key that is already there is logged as an error and keeps its first value.
    EventParams& Add(std::string key, EventValue value);
    const EventValue* Find(std::string_view key) const;
    /// The entry as text; empty when there is none.
    std::string Text(std::string_view key) const;

    /// One JSON object on one line.
    std::string ToJson() const;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace rt
