#pragma once

#include <string_view>

namespace rt {

class LocalizationComponent;

/// Reads the dictionary format: <Dictionaries><Dictionary Language=""><String Key="" Value=""/>.
struct XmlLocalizationHelper {
    /// Adds the strings of the current language. Stops with a warning at broken XML, or at an empty or repeated key.
    static bool ParseData(LocalizationComponent& localization, std::string_view dictionaryText);
};

}  // namespace rt
