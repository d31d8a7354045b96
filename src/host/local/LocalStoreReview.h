#pragma once

#include <vector>

#include "host/EventJournal.h"
#include "host/HostSettings.h"
#include "host/services/StoreReview.h"

namespace rt {

/// Shows nothing, as a store may choose to; each step is journalled and done a frame later, and fails when offline.
class LocalStoreReview final : public StoreReview {
public:
    LocalStoreReview(const HostSettings& settings, EventJournal& journal) : _settings(settings), _journal(journal) {}

    std::shared_ptr<const ReviewOperation> RequestFlow() override { return Begin("requestFlow"); }
    std::shared_ptr<const ReviewOperation> LaunchFlow() override { return Begin("launchFlow"); }

    void Update() {
        for (const auto& operation : _running) *operation = {true, _settings.Online ? "" : "NoNetwork"};
        _running.clear();
    }

private:
    std::shared_ptr<ReviewOperation> Begin(std::string_view step) {
        _journal.Write("review", step);
        return _running.emplace_back(std::make_shared<ReviewOperation>());
    }

    const HostSettings& _settings;
    EventJournal& _journal;
    std::vector<std::shared_ptr<ReviewOperation>> _running;
};

}  // namespace rt
