#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/text/Json.h"

namespace rt {

class SaveFile;

/// Typed values by key, kept in a file as one flat JSON object. A getter gives its fallback for a value of another type.
class KeyValueStore {
public:
    KeyValueStore();
    ~KeyValueStore();

    /// Starts afresh from the file; with an empty path, nothing is read or ever written. A file that cannot be
    /// understood is logged and kept aside, with ".unreadable" after its name, and its backup is used.
    void Open(const std::filesystem::path& file);
    /// Starts writing the file if anything has changed.
    void Flush();
    /// Returns when what has been flushed is on the disk.
    void WaitForDisk();

    bool Has(std::string_view key) const;
    void Remove(std::string_view key);
    void Clear();

    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int value);
    void SetInt64(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Moves a value of any type to another key.
    void Rename(std::string_view key, std::string_view newKey);

private:
    const Json& Get(std::string_view key) const;
    void Set(std::string_view key, Json value);

    std::unique_ptr<SaveFile> _file;
    std::unique_ptr<Json> _values;
    bool _changed = false;
};

}  // namespace rt
