/*
 * Gathers key and value pairs from any number of text assets into one map. ReadData hands Parse to
 * the resource component as the reader; Parse answers with an error message, or an empty string
 * for success.
 */
#include "framework/data/ConfigComponent.h"

#include "framework/base/TextUtility.h"
#include "framework/resource/ResourceComponent.h"

namespace rt {
namespace {

constexpr std::size_t KeyColumn = 1;
constexpr std::size_t ValueColumn = 3;

}  // namespace

void ConfigComponent::ReadData(const std::string& assetName, Requester userData) {
    Require<ResourceComponent>().ReadData<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>(
        assetName, ResourceComponent::DefaultPriority, userData, [this](std::string_view text) { return Parse(text); });
}

std::optional<std::string> ConfigComponent::GetString(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

std::string ConfigComponent::Parse(std::string_view text) {
    auto values = _values;  // a file that fails leaves nothing of itself behind
    for (const std::string_view line : TextUtility::ContentLines(text)) {
        const auto cells = TextUtility::Split(line, '\t');
        // The value is at index 3, so a line needs at least four cells; further ones are ignored.
        if (cells.size() <= ValueColumn) return fmt::format("the line \"{}\" has no value", line);
        // The copy also holds the values of earlier assets, so repeating one of their keys fails
        // this asset as well.
        if (!values.emplace(cells[KeyColumn], cells[ValueColumn]).second)
            return fmt::format("the key \"{}\" is used twice", cells[KeyColumn]);
    }
    _values = std::move(values);
    return {};
}

}  // namespace rt
