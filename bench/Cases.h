#pragma once

#include <filesystem>

namespace rt::bench {

constexpr int RaceLevels = 16;

// Each case wants a process of its own, so that it pays for every first use as a player does.

void MeasureStart();
/// The cases that time frames save one of them as a picture where a file is given, to see that a change keeps the look.
void MeasureBuildScreen(const std::filesystem::path& picture = {});
/// Plays every level undrawn, or only the one numbered from 1.
void MeasureCampaign(int only = 0);
void MeasureRace(int level, const std::filesystem::path& picture = {});
void MeasureFight(const std::filesystem::path& picture = {});
void MeasureMemory();
void MeasurePhysics();

}  // namespace rt::bench
