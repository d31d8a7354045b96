#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/base/FrameworkComponent.h"
#include "framework/base/TextUtility.h"
#include "framework/localization/Language.h"
#include "framework/resource/LoadEvents.h"

namespace rt {

/// The current language and its texts by key.
class LocalizationComponent : public FrameworkComponent {
public:
    /// Reads the dictionary format: adds a text's strings through `AddRawString`, and says whether all went well.
    std::function<bool(LocalizationComponent&, std::string_view text)> Parser;
    Language CurrentLanguage = Language::English;

    /// Adds the strings of a dictionary asset. Ends in `LoadDictionarySuccessEventArgs` or its failure twin.
    void ReadData(const std::string& assetName, Requester userData);
    bool ParseData(std::string_view text) { return Parser && Parser(*this, text); }

    /// False, and nothing is added, when the key is empty or taken.
    bool AddRawString(std::string_view key, std::string_view value) { return !key.empty() && _strings.emplace(key, value).second; }
    bool HasRawString(std::string_view key) const { return _strings.contains(key); }

    /// The key's text, or the key itself when there is none.
    std::string GetString(std::string_view key) const;
    /// The same with "{0}", "{1}"... filled in.
    template <class... TArgs>
    std::string GetString(std::string_view key, const TArgs&... args) const {
        return HasRawString(key) ? TextUtility::Format(GetString(key), args...) : std::string(key);
    }

private:
    std::map<std::string, std::string, std::less<>> _strings;
};

}  // namespace rt
