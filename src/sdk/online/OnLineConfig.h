#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace rt {

struct CommonConfigData {
    std::string configKey;
    std::string configValue;
};

/// Fetches the game's key-value list from the maker's web API, once, in whichever scene it is placed.
class OnLineConfig final : public Component {
public:
    void InitUrl();
    /// `onDone` hears whether the server's list was taken, unless this component is gone by then.
    void InitCommonConfig(std::function<void(bool)> onDone = {});
    void GetCommonConfig(std::function<void(const std::string&)> onText);
    /// Takes the entries of a good reply; a bad one leaves the old entries.
    bool AnalysisCommonConfig(const std::string& text);
    // Where the entries, or local values in their place, would be applied. No setting is steered from the server yet.
    void LoadServerConfig() {}
    void LoadLocalConfig() {}

    std::string url;
    std::vector<CommonConfigData> commonConfigDatas;

private:
    void OnCreate() override { InitUrl(); }
    void OnStart() override { InitCommonConfig(); }
};

}  // namespace rt
