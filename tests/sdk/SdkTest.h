#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/core/files/TemporaryFolder.h"

namespace rt {

/// The services on their stand-ins, without the rest of the game. A test may launch them several times on one data folder.
class SdkTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;
    using Settings = decltype(LaunchOptions::HostDefaults);
    static constexpr std::chrono::sys_days FirstDay = std::chrono::year(2024) / 3 / 10;

    ~SdkTest() override;

    /// Quits the launch before, and lets the ads load.
    void Launch(const Settings& settings = {}, std::chrono::sys_seconds clock = FirstDay);
    void Seconds(float seconds);
    /// Steps frames, in real time, until the flag is set.
    void Await(const bool& done);
    static void SetHost(std::string_view key, std::string_view value) { Host::Current().Settings.Set(key, value); }

    /// The names in this launch's journal that start with `prefix`, in order.
    Names Sent(std::string_view channel, std::string_view prefix = "") const;
    std::vector<nlohmann::json> Payloads(std::string_view name) const;
    std::string Journal() const;
    int TimesLogged(std::string_view part) const;

private:
    std::vector<nlohmann::json> Lines() const;

    std::vector<std::string> _log;
    Log::Sink _previousSink = Log::Redirect([this](LogLevel, std::string_view line) { _log.emplace_back(line); });
    TemporaryFolder _folder;
    std::optional<Game> _game;
};

}  // namespace rt
