/*
 * Reads a racer's position and course progress from its car on demand, storing neither.
 */
#include "race/flow/PlayerDataInGame.h"

#include <algorithm>

#include "race/builder/car/CarBuilderEntity.h"
#include "race/flow/level/course/LevelReader.h"

namespace rt::VyRace {

Vec3 PlayerDataInGame::GetPosition() const { return Entity ? Entity->GetPosition() : Vec3(0); }

float PlayerDataInGame::GetLevelProgressFromStartToEnd() const {
    const Node* finishLine = LevelReader::Instance().LevelEndTransform.Get();
    // Also keeps the division below from dividing by zero. With the line at z = 200, a car at 50
    // gives 0.25 and one at 230 gives 1.
    if (!finishLine || finishLine->Position().z == 0) return 0;
    return std::clamp(GetPosition().z / finishLine->Position().z, 0.0f, 1.0f);
}

}  // namespace rt::VyRace
