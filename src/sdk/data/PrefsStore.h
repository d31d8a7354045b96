#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/util/SingleTon.h"

namespace rt {

/// Typed access to the preference store.
class PrefsStore : public SingleTon<PrefsStore> {
public:
    bool HasKey(const std::string& key) const;
    void Delete(const std::string& key);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);

    /// Stores the default when the key is missing.
    bool GetBool(const std::string& key, bool defaultValue = false);
    void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

    /// Kept as decimal text.
    std::int64_t GetBigInt(const std::string& key, const std::string& defaultText = "0") const;
    void SetBigInt(const std::string& key, std::int64_t value) { SetString(key, std::to_string(value)); }

    /// Kept as text with commas.
    std::vector<int> GetIntList(const std::string& key) const;
    /// Appends.
    void SetIntList(const std::string& key, int addValue);
};

}  // namespace rt
