#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "shell/boot/ProcedureBase.h"

namespace rt {

/// Loads what both modes need, settles the game mode and enters it. A mode that is being left comes back here, and is
/// passed straight on to the other.
class ProcedurePreload final : public ProcedureBase {
private:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

    void Subscribe();
    /// Follows the two outcomes of one kind of load; `kind` names it in the log.
    template <class TSuccess, class TFailure>
    void FollowLoads(std::string_view kind);
    void RequestAssets();
    void LoadFont(const std::string& fontName);
    /// Adds the key to those waited for. False when it has been asked for before.
    bool Await(const std::string& key) { return m_LoadedFlag.try_emplace(key, false).second; }
    void ChooseGameMode();

    std::map<std::string, bool> m_LoadedFlag;  ///< by asset path
    bool mPreloadIsCompleted = false;
    bool mJoinGameMode = false;     ///< the mode is settled
    bool mIsInitCompleted = false;  ///< a mode has been joined, so every later entry passes on at once
    std::optional<int> mSelectFormSerialId;
    std::vector<Subscription> _subscriptions;
};

}  // namespace rt
