#include "engine/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace rt {

KeyValueStore::KeyValueStore() : _values(std::make_unique<Json>(Json::object())) {}
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open(std::filesystem::path file) {
    _file = std::move(file);
    *_values = Json::object();
    _changed = false;
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) return;
    if (Json stored = Json::parse(Files::Read(_file).value_or(""), nullptr, false); stored.is_object()) {
        *_values = std::move(stored);
        return;
    }
    const std::string aside = _file.string() + ".unreadable";
    Log::Error("Can not read '{}'; it is kept as '{}'.", _file.string(), aside);
    std::filesystem::rename(_file, aside, error);
}

void KeyValueStore::Flush() {
    if (!std::exchange(_changed, false) || _file.empty()) return;
    if (!Files::Write(_file, _values->dump(2, ' ', false, Json::error_handler_t::replace) + '\n'))
        Log::Error("Can not write '{}'.", _file.string());
}

const Json& KeyValueStore::Get(std::string_view key) const {
    static const Json none;
    const auto found = _values->find(key);
    return found == _values->end() ? none : *found;
}

void KeyValueStore::Set(std::string_view key, Json value) {
    if (Get(key) == value) return;
    (*_values)[std::string(key)] = std::move(value);
    _changed = true;
}

bool KeyValueStore::Has(std::string_view key) const { return !Get(key).is_null(); }

void KeyValueStore::Remove(std::string_view key) { _changed |= _values->erase(std::string(key)) > 0; }

void KeyValueStore::Clear() {
    _values->clear();
    _changed = true;
}

void KeyValueStore::Rename(std::string_view key, std::string_view newKey) {
    Set(newKey, Get(key));
    Remove(key);
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
    const Json& value = Get(key);
    return value.is_boolean() ? value.get<bool>() : value.is_number() ? value != 0 : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const Json& value = Get(key);
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()) ? value.get<int>() : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key).is_number() ? Get(key).get<float>() : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key).is_string() ? Get(key).get<std::string>() : std::string(fallback);
}

void KeyValueStore::SetBool(std::string_view key, bool value) { Set(key, value); }
void KeyValueStore::SetInt(std::string_view key, int value) { Set(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Set(key, Shortest(value)); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Set(key, value); }

}  // namespace rt
