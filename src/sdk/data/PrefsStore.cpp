/*
 * Puts typed access on top of Storage::Prefs() and keeps no values itself: ints, floats and
 * strings pass straight through, while flags become 1 or 0, and 64-bit numbers and int lists
 * become text.
 */
#include "sdk/data/PrefsStore.h"

#include <cstdlib>
#include <sstream>

#include "engine/storage/Storage.h"

namespace rt {

bool PrefsStore::HasKey(const std::string& key) const { return Storage::Prefs().Has(key); }
void PrefsStore::Delete(const std::string& key) { Storage::Prefs().Remove(key); }

int PrefsStore::GetInt(const std::string& key, int defaultValue) const { return Storage::Prefs().GetInt(key, defaultValue); }
void PrefsStore::SetInt(const std::string& key, int value) { Storage::Prefs().SetInt(key, value); }

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const { return Storage::Prefs().GetFloat(key, defaultValue); }

void PrefsStore::SetFloat(const std::string& key, float value) { Storage::Prefs().SetFloat(key, value); }

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Storage::Prefs().GetString(key, defaultValue);
}

void PrefsStore::SetString(const std::string& key, const std::string& value) { Storage::Prefs().SetString(key, value); }

bool PrefsStore::GetBool(const std::string& key, bool defaultValue) {
    // After this write the key exists, so a later call with another default still gets the first
    // one.
    if (!HasKey(key)) SetBool(key, defaultValue);
    return GetInt(key) == 1;
}

std::int64_t PrefsStore::GetBigInt(const std::string& key, const std::string& defaultText) const {
    // Text that does not start with a number gives 0.
    return std::atoll(GetString(key, defaultText).c_str());
}

std::vector<int> PrefsStore::GetIntList(const std::string& key) const {
    std::vector<int> values;
    std::istringstream text(GetString(key));
    // Empty text yields no items; "4,x,7" yields 4, 0 and 7, because atoi turns text without
    // digits into 0.
    for (std::string value; std::getline(text, value, ',');) values.push_back(std::atoi(value.c_str()));
    return values;
}

void PrefsStore::SetIntList(const std::string& key, int addValue) {
    // Adding 5 to "3,4" stores "3,4,5"; a missing key starts without a comma, which would read
    // back as a leading 0.
    SetString(key, (HasKey(key) ? GetString(key) + "," : "") + std::to_string(addValue));
}

}  // namespace rt
