/*
 * Gives each test its own engine, stepped by hand in fixed frames, and builds nodes from template
 * text. Log messages are collected from before the engine is constructed until after it is
 * destroyed, and tests look them up with Logged and Errors.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/runtime/Random.h"
#include "engine/scene/data/Assets.h"
#include "engine/scene/data/Template.h"

namespace rt {

/// A fresh world at 60 frames a second, with the log captured.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.f / 60;

    // The members are constructed before this body, so the seed is set once the engine exists.
    EngineTest() { Random::Seed(1); }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) _engine.Step(FrameSeconds);
    }
    // Rounds to the nearest frame, so 0.5 seconds are 30 frames even if the division comes out
    // slightly below.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

    /// An instance of a template given as text.
    static Node& Spawn(const std::string& json, Node* parent = nullptr) {
        Assets::Mount("Assets/Test.template", json);
        const auto source = Assets::Load<Template>("Assets/Test.template");
        if (!source) throw std::invalid_argument("not a template: " + json);
        return source->Instantiate(parent);
    }

    bool Logged(std::string_view part) const {
        return std::ranges::any_of(_log.Lines, [&](const std::string& line) { return line.find(part) != line.npos; });
    }
    const std::vector<std::string>& Errors() const { return _log.Errors; }

private:
    struct CapturedLog {
        std::vector<std::string> Lines;
        std::vector<std::string> Errors;
        // The sink holds `this`, so the object must stay where it is. It comes after both lists
        // because they must exist before a message can arrive.
        Log::Sink Previous = Log::Redirect([this](LogLevel level, std::string_view message) {
            Lines.emplace_back(message);
            if (level == LogLevel::Error) Errors.emplace_back(message);
        });

        ~CapturedLog() { Log::Redirect(std::move(Previous)); }
    };

    // Must stay above `_engine`: members are destroyed in reverse order, so the engine's last
    // messages still find the sink.
    CapturedLog _log;
    Engine _engine;
};

}  // namespace rt
