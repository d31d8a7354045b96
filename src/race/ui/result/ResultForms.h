#pragma once

#include <string>

#include "race/ui/common/RaceFormBase.h"

namespace rt {
class Text;
class VyButton;
}  // namespace rt

namespace rt::VyRace {

/// What the result forms say of the race that has just been finished.
struct RaceResult {
    /// The reward before any multiplying.
    static int Gold();
    static std::string Title();
    static std::string RewardText();
};

/// Names the gold that a video has paid. Its user data is that amount, an `int`.
class Success2Form final : public RaceFormBase {
public:
    Signal<> OnClickBtnSureEvent;

    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    Handle<VyButton> btnSure;
    Handle<Text> txtGoldCount;
};

/// Offers the retry of a lost race.
class FailForm final : public RaceFormBase {
    void OnInit(const std::any& userData) override;

    Handle<VyButton> _retryBtn;
};

/// A plainer end of a level than `SuccessForm`. The flow does not use it.
class CompleteLevelForm final : public RaceFormBase {
public:
    Signal<> ClaimClick;

    void Describe(Fields& fields) override;
    void ShowBtn() { _btns->SetActive(true); }

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    Handle<VyButton> _nextBtn;
    Handle<Node> _btns;
    Handle<Node> _title1stLabel;
    Handle<Node> _title2ndLabel;
    Handle<Text> _rankLabel;
    Handle<Text> _claimGoldLabel;
    Handle<Node> _winParticle;
};

}  // namespace rt::VyRace
