#pragma once

#include "engine/scene/Component.h"

namespace rt {

class Button;

/// A developer's screen that asks for each kind of ad.
class TestAdSdk final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<Node> _statePanel;
    Handle<Button> _rewardAd, _insertAd, _lookState;
};

}  // namespace rt
