/*
 * Journals each call and answers a Start at the next Update, through the listener that Init
 * stored. The settings at that moment choose between install data and failure.
 */
#include "host/local/LocalAttribution.h"

#include <utility>

#include "host/local/ServiceThread.h"

namespace rt {

void LocalAttribution::Init(const std::string&, const std::string&, ConversionListener listener) {
    _listener = std::move(listener);
    SendEvent("init", {});
}

void LocalAttribution::Start() {
    _answerDue = true;
    SendEvent("start", {});
}

void LocalAttribution::SendEvent(const std::string& name, const EventParams& parameters) { _journal.Write(Name(), name, parameters); }

void LocalAttribution::Update() {
    // The flag is cleared before the callback runs, so each answer comes once and a Start made
    // inside the callback waits for the following Update.
    if (!std::exchange(_answerDue, false)) return;
    const EventParams data = _settings.Install == InstallKind::Organic
                                 ? EventParams{{StatusKey, "Organic"}}
                                 : EventParams{{StatusKey, "Non-organic"}, {MediaSourceKey, "local-campaign"}};
    const auto& callback = _settings.Online ? _listener.OnInstallData : _listener.OnInstallDataFailed;
    if (callback) OnServiceThread([&] { callback(_settings.Online ? data.ToJson() : "no network"); });
}

}  // namespace rt
