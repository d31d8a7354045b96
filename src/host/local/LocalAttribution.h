/*
 * Declares an attribution service that answers from settings instead of a network. It keeps
 * references to the settings and the journal, so both must outlive it, and changed settings count
 * from the next answer on.
 */
#pragma once

#include "host/EventJournal.h"
#include "host/HostSettings.h"
#include "host/services/Attribution.h"

namespace rt {

/// Answers with the kind of install that the host settings name.
class LocalAttribution final : public Attribution {
public:
    LocalAttribution(const HostSettings& settings, EventJournal& journal) : _settings(settings), _journal(journal) {}

    std::string Name() const override { return "attribution"; }
    void SetDebug(bool debug) override { SendEvent("setDebug", {{"debug", debug}}); }
    void Init(const std::string& devKey, const std::string& appId, ConversionListener listener) override;
    void SetCustomerUserId(const std::string& id) override { SendEvent("setCustomerUserId", {{"id", id}}); }
    void Start() override;
    void SendEvent(const std::string& name, const EventParams& parameters) override;
    std::string UserId() const override { return "local-user"; }

    // Start only raises a flag; without calls to this the listener hears nothing.
    void Update();

private:
    const HostSettings& _settings;
    EventJournal& _journal;
    ConversionListener _listener;
    // Several calls of Start before an Update share one answer.
    bool _answerDue = false;
};

}  // namespace rt
