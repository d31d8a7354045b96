/*
 * Wires three buttons at start: one plays a rewarded ad and logs its callback, one plays an insert
 * ad, and one shows or hides the state panel.
 */
#include "sdk/lab/TestAdSdk.h"

#include "engine/core/Log.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/controls/Button.h"
#include "sdk/ads/AdsController.h"

namespace rt {

void TestAdSdk::Describe(Fields& fields) {
    fields("obj_sdkMgr", _statePanel);
    fields("btn_rewardAd", _rewardAd);
    fields("btn_insertAd", _insertAd);
    fields("btn_lookstate", _lookState);
}

void TestAdSdk::OnStart() {
    // One missing reference leaves all three buttons without a listener.
    if (!_statePanel || !_rewardAd || !_insertAd || !_lookState) return Log::Error("TestAdSdk lacks its panel or a button.");
    _rewardAd->Clicked.Listen(*this, [] { AdsController::PlayRewardAd([] { Log::Info("广告播放完成，回调"); }, "test reward ad"); });
    _insertAd->Clicked.Listen(*this, [] { AdsController::PlayInsertAd("test insert Ad"); });
    // Bound to the panel rather than to this component; the lambda holds its own copy of the
    // handle.
    _lookState->Clicked.Listen(*_statePanel, [panel = _statePanel] { panel->SetActive(!panel->IsActiveSelf()); });
    _statePanel->SetActive(false);
}

}  // namespace rt
