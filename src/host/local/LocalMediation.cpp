/*
 * Moves every ad unit through its stages. Load adds a unit, and Update then takes it from Loading
 * to Ready or Unfilled; Show merely marks a ready unit as Requested, and the next Update opens it
 * on the screen. A full-screen ad plays until it is closed and then loads again, while a banner
 * stays until it is hidden. The settings are read at each step, so a change affects units that are
 * already under way.
 */
#include "host/local/LocalMediation.h"

#include <array>

#include "host/local/ServiceThread.h"

namespace rt {
namespace {

constexpr float RewardedSeconds = 3;
/// How long the imagined player of "watch" and "skip" takes to close an ad that does not end by itself.
constexpr float ReactionSeconds = 0.5f;

// Indexed by AdFormat, so the order must match that enum.
constexpr std::array FormatNames{"rewarded", "interstitial", "banner"};
// Indexed by AdNotice, in the same way.
constexpr std::array NoticeNames{"loaded", "loadFailed", "impression", "showFailed", "clicked", "rewardGranted", "closed"};

EventParams FormatOf(AdFormat format) { return {{"format", FormatNames[static_cast<size_t>(format)]}}; }

}  // namespace

void LocalMediation::SetListener(AdFormat format, std::function<void(const AdReport&)> listener) {
    _listeners[format] = std::move(listener);
}

void LocalMediation::SetImpressionListener(std::function<void(const EventParams&)> listener) { _impressionListener = std::move(listener); }

void LocalMediation::Load(AdFormat format, const std::string& adUnit, BannerSize size) {
    _journal.Write(Name(), "load", FormatOf(format));
    // A repeated Load leaves a known unit and its stage untouched, though it is journalled again.
    if (!adUnit.empty()) _units.try_emplace(adUnit, Unit{format, adUnit, size});
}

bool LocalMediation::HasFill() const { return _settings.Online && _settings.Ad != AdOutcome::NoFill; }

bool LocalMediation::IsReady(const std::string& adUnit) const {
    const auto found = _units.find(adUnit);
    if (found == _units.end() || !HasFill()) return false;
    const Unit& unit = found->second;
    // A banner still counts as ready while requested or showing; a full-screen ad counts only
    // before it is shown.
    return unit.Format == AdFormat::Banner ? unit.Now >= Stage::Ready : unit.Now == Stage::Ready;
}

void LocalMediation::Show(const std::string& adUnit) {
    const auto found = _units.find(adUnit);
    if (found == _units.end()) return;
    Unit& unit = found->second;
    if (unit.Now == Stage::Ready) {
        _journal.Write(Name(), "show", FormatOf(unit.Format));
        unit.Now = Stage::Requested;
    } else if (unit.Format != AdFormat::Banner) {
        // Only full-screen ads answer here. A banner that is not ready, or is already up, is
        // passed over in silence.
        Report(unit, AdNotice::ShowFailed, {{"message", "not ready"}});
    }
}

void LocalMediation::HideBanner(const std::string& adUnit) {
    const auto found = _units.find(adUnit);
    if (found == _units.end() || found->second.Now <= Stage::Ready) return;
    _journal.Write(Name(), "hide", FormatOf(AdFormat::Banner));
    // A hidden banner goes back to Ready without loading, so it can be shown again at once.
    found->second.Now = Stage::Ready;
    _screen.HideBanner();
}

void LocalMediation::Update(float realSeconds) {
    for (auto& [id, unit] : _units) {
        switch (unit.Now) {
            case Stage::Loading:
            case Stage::Unfilled: KeepLoading(unit); break;
            case Stage::Ready: break;
            case Stage::Requested: Open(unit); break;
            case Stage::Showing:
                if (unit.Format != AdFormat::Banner) KeepPlaying(unit, realSeconds);
                break;
        }
    }
}

void LocalMediation::KeepLoading(Unit& unit) {
    // With LoadFrames at 3, two updates return here and the third goes on. An Unfilled unit skips
    // the count and tries every frame, so it loads as soon as there is fill, and its failure is
    // reported once.
    if (unit.Now == Stage::Loading && ++unit.FramesLoading < LoadFrames) return;
    if (HasFill()) {
        unit.Now = Stage::Ready;
        Report(unit, AdNotice::Loaded, Details(unit));
    } else if (unit.Now == Stage::Loading) {
        unit.Now = Stage::Unfilled;
        Report(unit, AdNotice::LoadFailed, {{"message", _settings.Online ? "no fill" : "no network"}});
    }
}

void LocalMediation::Open(Unit& unit) {
    if (unit.Format == AdFormat::Banner) {
        _screen.ShowBanner(unit.Size);
    } else if (_screen.IsAdOpen()) {
        // The unit stays Requested, so each later Update tries again.
        return;  // its turn comes when the other ad has closed
    } else if (_settings.Ad == AdOutcome::Fail || !_screen.OpenAd()) {
        Report(unit, AdNotice::ShowFailed, {{"message", "the ad could not be played"}});
        return Reload(unit);
    }
    unit.Now = Stage::Showing;
    const EventParams details = Details(unit);
    Report(unit, AdNotice::Impression, details);
    if (_impressionListener) OnServiceThread([&] { _impressionListener(details); });
    // Zero seconds sets the countdown to its full 3 in the frame in which the ad opens.
    if (unit.Format != AdFormat::Banner) KeepPlaying(unit, 0);
}

void LocalMediation::KeepPlaying(Unit& unit, float realSeconds) {
    unit.SecondsShown += realSeconds;
    const bool rewarded = unit.Format == AdFormat::Rewarded;
    // Tested before the close button, so a tap in the frame that reaches 3 seconds still earns the
    // reward.
    if (rewarded && unit.SecondsShown >= RewardedSeconds) return Close(unit, true);

    // Under "watch" an interstitial closes after 0.5 seconds while a rewarded ad runs to its end;
    // "skip" closes both after 0.5.
    const bool impatient = _settings.Ad == AdOutcome::Skip || (!rewarded && _settings.Ad != AdOutcome::Manual);
    if (_screen.WasCloseTapped() || (impatient && unit.SecondsShown >= ReactionSeconds)) return Close(unit, false);
    if (rewarded) _screen.SetCountdown(RewardedSeconds - unit.SecondsShown, RewardedSeconds);
}

void LocalMediation::Close(Unit& unit, bool watchedToEnd) {
    // The reward is reported before the closing, and both while the ad is still on the screen.
    // Reload comes last because it wipes the stage and the time shown.
    if (watchedToEnd) Report(unit, AdNotice::RewardGranted);
    Report(unit, AdNotice::Closed);
    _screen.CloseAd();
    Reload(unit);
}

EventParams LocalMediation::Details(const Unit& unit) const {
    return {{AdUnitKey, unit.Id}, {PriceKey, ToText(_settings.Ecpm)}, {SourceKey, "house"}, {BiddingKey, false}};
}

void LocalMediation::Report(const Unit& unit, AdNotice notice, const EventParams& details) {
    _journal.Write(Name(), NoticeNames[static_cast<size_t>(notice)], FormatOf(unit.Format));
    // Looking up a format without a listener adds an empty function, which is then skipped.
    if (const auto& listener = _listeners[unit.Format]) OnServiceThread([&] { listener({notice, unit.Id, details}); });
}

}  // namespace rt
