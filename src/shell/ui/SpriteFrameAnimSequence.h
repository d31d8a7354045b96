#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace rt {

class Sprite;

struct FrameAnimStepData {
    std::shared_ptr<Sprite> UsedSprite;
    float Duration = 0;  ///< seconds

    void Describe(Fields& fields);
};

/// A flip-book on the image of its node.
class SpriteFrameAnimSequence final : public Component {
public:
    int LoopCount = Tween::Forever;
    LoopType UsedLoopType = LoopType::Restart;
    bool AutoPlayOnEnable = true;
    std::vector<FrameAnimStepData> StepDataList;

    void Describe(Fields& fields) override;

    /// Goes on from where it was paused.
    void Play() { MainSeq.Play(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { MainSeq.Pause(); }

    Sequence MainSeq;
};

}  // namespace rt
