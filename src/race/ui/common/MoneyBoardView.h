#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rt::VyRace {

struct UserDataChangedEvent;

/// Shows the player's gold in the first text below its node.
class MoneyBoardView : public Component {
public:
    /// The counter that was enabled last; coins fly to it.
    static inline Handle<Node> CollectTransform;

    void SetUserCount(int count);

private:
    void OnEnable() override;
    void OnDisable() override { _recordChanged.Reset(); }
    void OnRecordChanged(const UserDataChangedEvent& change);

    int _oldCount = 0;  ///< as shown
    Subscription _recordChanged;
};

}  // namespace rt::VyRace
