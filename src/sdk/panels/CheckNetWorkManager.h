#pragma once

#include "shell/util/LockedSceneSingleton.h"

namespace rt {

/// Covers the game with its node's first child while the device is offline. It stays when its scene goes.
class CheckNetWorkManager final : public LockedSceneSingleton<CheckNetWorkManager> {
public:
    /// False lets the game be played offline.
    bool IsVaildCheck = true;

    void CheckNetWork();
    static bool NetWorkState();
    /// The same, going by the kind of network.
    static bool CheckIOSNetWork();

private:
    void OnCreate() override;
    void OnStart() override;
    void CheckAfter(float seconds);
    void Translate() const;

    Handle<Node> objCanvas;
};

}  // namespace rt
