#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "host/HostSettings.h"

namespace rt {

/// The switchboard of the services. Being created, on the start scene, starts them all.
class GameConfig final : public Component {
public:
    static inline Handle<GameConfig> Instance;

    /// Where the scene has no GameConfig these give the defaults.
    static int InsertAdMinLevel() { return Instance ? Instance->PlayInsertAdMinLv : DefaultInsertAdMinLevel; }
    // These two are the build's choice, and so come from the host settings.
    static bool HaveAd();
    static RunMode CurrentRunMode();

    static bool IsDebug() { return false; }
    /// Leaves only errors in the log.
    static void AddDebugConsole();
    /// For the native side, when it allows ads only after the start.
    static void InitAdsMethod(const std::string& text);

    /// From this level on races show interstitials, and their interval shrinks with the level.
    int PlayInsertAdMinLv = DefaultInsertAdMinLevel;
    float InsertAdInterval = 90;  ///< game seconds, below that level
    bool openDebugConsole = false;

    void Describe(Fields& fields) override;

private:
    static constexpr int DefaultInsertAdMinLevel = 4;

    void OnCreate() override;
};

}  // namespace rt
