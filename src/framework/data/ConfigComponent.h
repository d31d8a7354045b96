#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/FrameworkComponent.h"
#include "framework/resource/LoadEvents.h"

namespace rt {

/// Named values read from text. Each line has four tab-separated cells: a note, the key, a note and the value.
class ConfigComponent : public FrameworkComponent {
public:
    /// Adds the values of a text asset. Ends in `LoadConfigSuccessEventArgs` or its failure twin.
    void ReadData(const std::string& assetName, Requester userData);

    std::optional<std::string> GetString(const std::string& key) const;

private:
    std::string Parse(std::string_view text);

    std::map<std::string, std::string> _values;
};

}  // namespace rt
