#pragma once

#include <filesystem>
#include <vector>

namespace rt::bench {

// Each case wants a process of its own, so that it pays for every first use as a player does.

void MeasureStart();
/// The cases that time frames save one of them as a picture where a file is given, to see that a change keeps the look.
void MeasureBuildScreen(const std::filesystem::path& picture = {});
/// Plays every level undrawn but for samples, or only the one numbered from 1. Returns the few that are heaviest to draw,
/// the heaviest first.
std::vector<int> MeasureCampaign(int only = 0);
void MeasureRace(int level, const std::filesystem::path& picture = {});
void MeasureFight(const std::filesystem::path& picture = {});
void MeasureMemory();
void MeasurePhysics();

}  // namespace rt::bench
