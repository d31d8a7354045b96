#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Storage.h"
#include "framework/base/FrameworkComponent.h"

namespace rt {

/// The player's settings and records. A change reaches the disk at the end of its frame, or at once with `Save`.
class SettingComponent : public FrameworkComponent {
public:
    bool HasSetting(std::string_view key) const { return Storage::Settings().Has(key); }
    void RemoveSetting(std::string_view key) { Storage::Settings().Remove(key); }
    void Save() { Storage::Settings().Flush(); }

    bool GetBool(std::string_view key, bool fallback = false) const { return Storage::Settings().GetBool(key, fallback); }
    int GetInt(std::string_view key, int fallback = 0) const { return Storage::Settings().GetInt(key, fallback); }
    std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0) const { return Storage::Settings().GetInt64(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Storage::Settings().GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return Storage::Settings().GetString(key, fallback);
    }
    void SetBool(std::string_view key, bool value) { Storage::Settings().SetBool(key, value); }
    void SetInt(std::string_view key, int value) { Storage::Settings().SetInt(key, value); }
    void SetInt64(std::string_view key, std::int64_t value) { Storage::Settings().SetInt64(key, value); }
    void SetFloat(std::string_view key, float value) { Storage::Settings().SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) { Storage::Settings().SetString(key, value); }

    /// A record is anything with `Describe(Fields&)`. None when nothing is stored, or when what is stored cannot be read:
    /// that is logged and kept aside under the key with ".Unreadable" after it.
    template <class TRecord>
    std::optional<TRecord> LoadRecord(std::string_view key) {
        TRecord record{};
        if (!ReadRecord(key, [&](Fields& fields) { record.Describe(fields); })) return std::nullopt;
        return record;
    }

    /// Stores the record as its JSON text.
    template <class TRecord>
    void SaveRecord(std::string_view key, TRecord& record) {
        WriteRecord(key, [&](Fields& fields) { record.Describe(fields); });
    }

private:
    bool ReadRecord(std::string_view key, const std::function<void(Fields&)>& describe);
    void WriteRecord(std::string_view key, const std::function<void(Fields&)>& describe);
};

}  // namespace rt
