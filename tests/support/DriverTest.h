#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "driver/Driver.h"
#include "engine/core/Log.h"
#include "engine/core/runtime/Random.h"
#include "engine/core/runtime/Time.h"

namespace rt {

/// The whole game with nothing saved, played by the driver's commands. Fill `Storage` before the first of them.
class DriverTest : public testing::Test {
protected:
    ~DriverTest() override { Log::Redirect(std::move(_previousSink)); }

    /// Runs each line and returns the last reply. A command that fails ends the test.
    driver::Reply Play(std::initializer_list<std::string> lines) {
        driver::Reply reply;
        for (const std::string& line : lines) {
            reply = Try(line);
            if (reply["ok"] == false) throw std::runtime_error(line + ": " + reply.dump());
        }
        return reply;
    }
    /// Runs one line and returns its reply, whether or not it failed.
    driver::Reply Try(const std::string& line) {
        if (!_driver) {
            Time::SimulateWallClock({});
            Random::Seed(1);
            _game.Start();
            _driver.emplace(_game, 1);
        }
        return _driver->Run(driver::Command(line));
    }
    driver::Reply State() { return Play({"state"}); }

private:
    Log::Sink _previousSink = Log::Redirect([](LogLevel, std::string_view) {});
    Game _game{{.HostDefaults = {{"ad", "watch"}, {"language", "English"}}}};
    std::optional<driver::Driver> _driver;
};

}  // namespace rt
