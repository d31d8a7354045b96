#pragma once

#include <memory>

#include "combat/data/CombatRows.h"
#include "combat/ui/CombatFormBase.h"
#include "engine/tween/Tween.h"

namespace rt {
class Image;
class SimpleButton;
class Text;
class VyButton;
}  // namespace rt

namespace rt::Combat {

/// The HUD: two pedals, the tool, the way out, and a warning once the walls have spikes.
class CombatFightForm : public CombatFormBase {
public:
    /// Tells the tutorial of a press on the right pedal.
    static constexpr auto RightPedalMark = "CombatClickRightMoveDown";

    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    void BindPedal(SimpleButton& pedal, int direction);
    /// `direction` is along world z; 0 lets the pedal go.
    void Drive(SimpleButton& pedal, int direction);
    Routine WarnOfWalls(float afterSeconds);
    void SetUpTool();
    void UseTool();
    void ShowToolReady();

    Handle<VyButton> _btnReset, _btnUseTool;
    Handle<SimpleButton> _btnLeftMove, _btnRightMove;
    Handle<Node> _goToolRect, _goWallTipNormal, _goWallTipWarn;
    Handle<Image> _imageToolCdBar, _imageToolIcon;
    Handle<Text> _textToolCount, _textLevel;

    std::shared_ptr<const DRCarPartAttrConfig> mUsedToolConfig;
    int mToolCount = 0;     ///< uses left
    float mToolCdTime = 0;  ///< seconds from one use to the next
    Tween _toolCooldown;
};

}  // namespace rt::Combat
