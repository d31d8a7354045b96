#include "engine/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/core/text/JsonText.h"
#include "engine/storage/SaveFile.h"

namespace rt {
namespace {

/// Returns why it can not be read; empty on success.
std::string ReadObject(const std::filesystem::path& file, Json& object) try {
    constexpr std::uintmax_t LargestBytes = 16 << 20;  // saves come to some kilobytes
    if (std::filesystem::file_size(file) > LargestBytes) return "it is too large";
    Json stored = ParseJson(Files::Read(file).value_or(""));
    if (!stored.is_object()) return "it is no object";
    object = std::move(stored);
    return "";
} catch (const std::exception& error) {
    return error.what();
}

/// The name, numbered if a file has it already.
std::string FreeName(const std::string& wanted) {
    std::error_code error;
    std::string name = wanted;
    for (int number = 2; std::filesystem::exists(name, error); ++number) name = fmt::format("{}.{}", wanted, number);
    return name;
}

}  // namespace

KeyValueStore::KeyValueStore() : _values(std::make_unique<Json>(Json::object())) {}
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open(const std::filesystem::path& file) {
    _file.reset();
    *_values = Json::object();
    _changed = false;
    if (file.empty()) return;
    _file = std::make_unique<SaveFile>(file);

    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    const std::string problem = ReadObject(file, *_values);
    if (problem.empty()) return;
    const std::string aside = FreeName(file.string() + ".unreadable");
    std::filesystem::rename(file, aside, error);
    if (error) _file.reset();  // better to save nothing than to write over it
    _changed = ReadObject(SaveFile::BackupOf(file), *_values).empty();
    Log::Error("Can not read '{}' ({}); it is kept as '{}', and {}.", file.string(), problem, error ? file.string() : aside,
               _changed ? "its backup is used" : "there is no backup");
}

void KeyValueStore::Flush() {
    if (std::exchange(_changed, false) && _file) _file->Write(_values->dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

void KeyValueStore::WaitForDisk() {
    if (_file) _file->Wait();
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
