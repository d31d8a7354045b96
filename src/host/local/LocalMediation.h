/*
 * Declares an ad service that plays its ads on the HostScreen and keeps one Unit for each ad unit
 * id. Calls from the game change or query the units, and Update does the work that takes time. The
 * settings, journal and screen are held by reference and must outlive it.
 */
#pragma once

#include <map>

#include "host/EventJournal.h"
#include "host/HostSettings.h"
#include "host/screen/HostScreen.h"
#include "host/services/Mediation.h"

namespace rt {

/// An ad service with one advertiser, this game. The host settings decide how each ad turns out.
class LocalMediation final : public Mediation {
public:
    LocalMediation(const HostSettings& settings, EventJournal& journal, HostScreen& screen)
        : _settings(settings), _journal(journal), _screen(screen) {}

    std::string Name() const override { return "mediation"; }
    void SetListener(AdFormat format, std::function<void(const AdReport&)> listener) override;
    void SetImpressionListener(std::function<void(const EventParams&)> listener) override;
    void Load(AdFormat format, const std::string& adUnit, BannerSize size) override;
    bool IsReady(const std::string& adUnit) const override;
    void Show(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;

    // Call it once a frame: loading is counted in calls, playing in the seconds passed.
    void Update(float realSeconds);

private:
    static constexpr int LoadFrames = 3;

    // The order carries meaning: IsReady and HideBanner compare stages, so everything past Ready
    // must be requested or on show.
    enum class Stage { Loading, Unfilled, Ready, Requested, Showing };

    struct Unit {
        AdFormat Format;
        std::string Id;
        BannerSize Size;
        Stage Now = Stage::Loading;
        int FramesLoading = 0;
        float SecondsShown = 0;
    };

    bool HasFill() const;
    void KeepLoading(Unit& unit);
    void Open(Unit& unit);
    void KeepPlaying(Unit& unit, float realSeconds);
    void Close(Unit& unit, bool watchedToEnd);
    // Keeps the identity of the unit and resets the rest, so it starts again at Loading with its
    // counts at zero.
    static void Reload(Unit& unit) { unit = {unit.Format, unit.Id, unit.Size}; }
    EventParams Details(const Unit& unit) const;
    void Report(const Unit& unit, AdNotice notice, const EventParams& details = {});

    const HostSettings& _settings;
    EventJournal& _journal;
    HostScreen& _screen;
    // A map keeps references to its units valid when a listener calls Load during Update.
    std::map<std::string, Unit> _units;
    std::map<AdFormat, std::function<void(const AdReport&)>> _listeners;
    std::function<void(const EventParams&)> _impressionListener;
};

}  // namespace rt
