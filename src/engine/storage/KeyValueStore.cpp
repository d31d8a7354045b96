/*
 * Keeps one JSON object in memory and hands its text to a SaveFile for writing. Open fills the
 * object from the file or its backup, the typed setters go through Set, which marks the store as
 * changed, and Flush passes the whole text on only when that mark is set. The getters go through
 * Get, which gives null for a missing key. Without a SaveFile the values work as usual and are
 * just not written. Nothing here locks, so a store belongs to one thread at a time.
 */
#include "engine/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/core/text/JsonText.h"
#include "engine/storage/SaveFile.h"

namespace rt {
namespace {

/// Why a file is of no use to the store: empty when it was read.
struct Problem {
    std::string Reason;
    bool Damaged = false;  ///< what it holds is no save; otherwise the file could not be read, and may well be whole
};

// Assigns to the object only on success, so after a failure the caller can try another file on the
// same object.
Problem ReadObject(const std::filesystem::path& file, Json& object) {
    constexpr std::uintmax_t LargestBytes = 16 << 20;  // saves come to some kilobytes
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return {error.message()};
    // Checked before reading, so that a huge file is not loaded first; exactly 16777216 bytes
    // still pass.
    if (size > LargestBytes) return {"it is too large", true};
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return {"it can not be opened"};
    try {
        Json stored = ParseJson(*text);
        // Valid JSON such as [1] counts as damaged too, since values are looked up by name.
        if (!stored.is_object()) return {"it is no object", true};
        object = std::move(stored);
        return {};
    } catch (const std::exception& failure) {
        return {failure.what(), true};
    }
}

/// The name, numbered if a file has it already.
std::string FreeName(const std::string& wanted) {
    std::error_code error;
    std::string name = wanted;
    // For "a" this tries a, a.2, a.3 and so on. An error from exists() counts as a free name and
    // ends the loop.
    for (int number = 2; std::filesystem::exists(name, error); ++number) name = fmt::format("{}.{}", wanted, number);
    return name;
}

}  // namespace

KeyValueStore::KeyValueStore() : _values(std::make_unique<Json>(Json::object())) {}
// Defined where SaveFile is complete, as the unique_ptr needs to destroy it. Changes not flushed
// by now are lost.
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open(const std::filesystem::path& file) {
    // Destroying the old SaveFile waits for its last try at writing, so this has to come before
    // the same file is read again. Unflushed changes are dropped.
    _file.reset();
    *_values = Json::object();
    _changed = false;
    if (file.empty()) return;
    _file = std::make_unique<SaveFile>(file);

    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    const Problem problem = ReadObject(file, *_values);
    if (problem.Reason.empty()) return;
    const bool backedUp = ReadObject(SaveFile::BackupOf(file), *_values).Reason.empty();
    const char* instead = backedUp ? "its backup is used" : "there is no backup";
    if (!problem.Damaged) {
        _file.reset();  // it may be whole, and readable again next time: better to save nothing than to write over it
        return Log::Error("Can not read '{}' ({}); it is left as it is, {}, and nothing is saved.", file.string(), problem.Reason, instead);
    }
    const std::string aside = FreeName(file.string() + ".unreadable");
    std::filesystem::rename(file, aside, error);
    // The damaged file still has the real name, and a later flush would write over it.
    if (error) _file.reset();
    // The real name is free now, so the next Flush has to write the backup's values there.
    _changed = backedUp;
    Log::Error("Can not read '{}' ({}); it is kept as '{}', and {}.", file.string(), problem.Reason, error ? file.string() : aside,
               instead);
}

void KeyValueStore::Flush() {
    // The mark is cleared even when there is no file. Invalid UTF-8 is replaced, where dump()
    // would throw by default.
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
    // Storing an equal value leaves the mark alone, so it causes no write.
    if (Get(key) == value) return;
    (*_values)[std::string(key)] = std::move(value);
    _changed = true;
}

// A stored null counts as missing.
bool KeyValueStore::Has(std::string_view key) const { return !Get(key).is_null(); }

// Uses |= so that removing a missing key does not clear the mark of an earlier change.
void KeyValueStore::Remove(std::string_view key) { _changed |= _values->erase(std::string(key)) > 0; }

void KeyValueStore::Clear() {
    _values->clear();
    _changed = true;
}

void KeyValueStore::Rename(std::string_view key, std::string_view newKey) {
    // Set takes its own copy of the value, so changing the object can not disturb what Get
    // referred to.
    Set(newKey, Get(key));
    Remove(key);
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
    const Json& value = Get(key);
    // Numbers are accepted as well: 0 is false and 2 is true, while the string "true" gives the
    // fallback.
    return value.is_boolean() ? value.get<bool>() : value.is_number() ? value != 0 : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const Json& value = Get(key);
    // A stored 3000000000 gives the fallback instead of being cut to 32 bits, and so does 5.0,
    // which is no integer.
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()) ? value.get<int>() : fallback;
}

std::int64_t KeyValueStore::GetInt64(std::string_view key, std::int64_t fallback) const {
    const Json& value = Get(key);
    return value.is_number_integer() ? value.get<std::int64_t>() : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key).is_number() ? Get(key).get<float>() : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key).is_string() ? Get(key).get<std::string>() : std::string(fallback);
}

void KeyValueStore::SetBool(std::string_view key, bool value) { Set(key, value); }
void KeyValueStore::SetInt(std::string_view key, int value) { Set(key, value); }
void KeyValueStore::SetInt64(std::string_view key, std::int64_t value) { Set(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Set(key, Shortest(value)); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Set(key, value); }

}  // namespace rt
