#pragma once

namespace rt::bench {

// Each case wants a process of its own, so that it pays for every first use as a player does.

void MeasureStart();
void MeasureBuildScreen();
/// Plays every level undrawn, but for samples. Returns the one that is heaviest to draw.
int MeasureCampaign();
void MeasureRace(int level);
void MeasureFight();
void MeasureMemory();
void MeasurePhysics();

}  // namespace rt::bench
