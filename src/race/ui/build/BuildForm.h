#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/values/Color.h"
#include "engine/tween/Tween.h"
#include "race/builder/config/BlockDataForCar.h"
#include "race/ui/common/RaceFormBase.h"

namespace rt {
class Text;
class VyButton;
}  // namespace rt

namespace rt::VyRace {

class BlockGridView;
class CarportBtn;
class TabBarGroup;
class TerrainTipView;

/// The build screen: everything around the board.
class BuildForm final : public RaceFormBase {
public:
    /// Both lose their subscribers when the form closes.
    Signal<> StartEvent;
    /// There is no map button at present.
    Signal<> MapEvent;

    /// Tells the player why the car cannot start.
    void ShowTipDialogBuildError(BuildCarErrorCode code) const;
    static void ShowToastDialog(std::string title, std::string content);

    /// The block's icon on the page that is showing, or null.
    RectTransform* GetBlockIconRectTransform(int blockId) const;
    /// The same, after turning the palette to the block.
    RectTransform* RevealBlock(int blockId);
    TabBarGroup* GetTabBarCtrl() const { return _tabBarGroup.Get(); }

    void CloseStartBtnAnm() { mStartBtnAnimSeq.Kill(); }
    void PunchScaleInfoLabel();

    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;
    void OnResume() override;

    void SubscribeToBuilder();
    void RefreshBlockGridView();
    void InstanceOnBlockPlacerPlaceEvent(int current, int maximum);
    void PlayStartBtnAnim();
    void ShowModeButtons();
    void LinkedOpenForm();
    void OnStartClick();

    Handle<VyButton> _startBtn;
    Handle<VyButton> _SetBtn;
    Handle<VyButton> BtnModeBattle;
    Handle<VyButton> BtnModeRace;  ///< only marks the current mode
    Handle<Text> _infoLabel;
    Color _infoLabelColor{253 / 255.f, 223 / 255.f, 99 / 255.f, 1};  ///< within the load limit
    Handle<BlockGridView> _blockGridView;
    Handle<TabBarGroup> _tabBarGroup;
    Handle<TerrainTipView> _LevelTipsView;
    std::vector<Handle<CarportBtn>> mCarportBtnList;

    Tween mStartBtnAnimSeq;
    std::vector<Subscription> _whileOpen;
};

}  // namespace rt::VyRace
