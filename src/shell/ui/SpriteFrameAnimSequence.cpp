/*
 * Turns a list of pictures and durations into one looping sequence at creation, which is then
 * played and paused with the component. Later changes to the list do not reach it.
 */
#include "shell/ui/SpriteFrameAnimSequence.h"

#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"

namespace rt {

void FrameAnimStepData::Describe(Fields& fields) {
    fields("UsedSprite", UsedSprite);
    fields("Duration", Duration);
}

void SpriteFrameAnimSequence::Describe(Fields& fields) {
    fields("LoopCount", LoopCount);
    fields("UsedLoopType", UsedLoopType);
    fields("AutoPlayOnEnable", AutoPlayOnEnable);
    fields("StepDataList", StepDataList);
}

void SpriteFrameAnimSequence::OnCreate() {
    const Handle<Image> image = GetNode().Get<Image>();
    MainSeq = Sequence(*this);
    for (const FrameAnimStepData& step : StepDataList) {
        // The picture is set before its interval: steps of 0.1 and 0.2 seconds switch at 0 and
        // 0.1.
        MainSeq.AppendCallback([image, sprite = step.UsedSprite] {
            if (image) image->OverrideSprite = sprite;
        });
        MainSeq.AppendInterval(step.Duration);
    }
    MainSeq.Loops(LoopCount, UsedLoopType);
    // Without auto-play, the sequence has to wait for `Play`.
    MainSeq.Pause();
}

void SpriteFrameAnimSequence::OnEnable() {
    if (AutoPlayOnEnable) Play();
}

}  // namespace rt
