/*
 * Loads the localized strings for one language from an XML text into the localization component,
 * parsing the text anew on each call.
 */
#include "shell/localization/XmlLocalizationHelper.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "framework/localization/LocalizationComponent.h"

namespace rt {

// True means that no entry was refused, so a text without a dictionary for the current language
// also succeeds. On a refused key the strings before it have already been added and are not taken
// back.
bool XmlLocalizationHelper::ParseData(LocalizationComponent& localization, std::string_view dictionaryText) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(dictionaryText.data(), dictionaryText.size());
    const pugi::xml_node root = document.child("Dictionaries");
    // Both checks are needed: well-formed XML can have another root, and a failed parse can leave
    // part of a tree.
    if (!parsed || !root) {
        Log::Warning("Can not parse dictionary data with exception '{}'.",
                     parsed ? "the root is not <Dictionaries>" : fmt::format("{} at byte {}", parsed.description(), parsed.offset));
        return false;
    }

    for (const pugi::xml_node dictionary : root.children("Dictionary")) {
        if (dictionary.attribute("Language").value() != LanguageName(localization.CurrentLanguage)) continue;
        for (const pugi::xml_node entry : dictionary.children("String")) {
            const std::string_view key = entry.attribute("Key").value();
            if (localization.AddRawString(key, entry.attribute("Value").value())) continue;
            Log::Warning("Can not add raw string with key '{}' which may be invalid or duplicate.", key);
            return false;
        }
    }
    return true;
}

}  // namespace rt
