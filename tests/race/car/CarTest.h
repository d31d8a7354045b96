#pragma once

#include "race/builder/car/AICarBuilderEntity.h"
#include "race/builder/car/PlayerCarBuilderEntity.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/entities/RaceEntityExtension.h"
#include "shell/ShellTest.h"
#include "support/PhysicsRigs.h"

namespace rt::VyRace {

/// The real game on its build screen, with a proving ground far to the side on which cars of the real catalogue race.
class CarTest : protected TemporaryHost, public EngineTest {
protected:
    /// A block's id, and its column and row counted from the body.
    using Build = std::vector<IVec3>;

    static constexpr float Lane = 300;
    static inline const Build Starter{{5001, -1, 0}, {2001, -1, -1}, {2001, 1, -1}};

    CarTest() {
        Game::RegisterTypes();
        World::Current().LoadScene(StartScene);
        Seconds(5);
        _bootErrors = Errors().size();
    }

    void TearDown() override { EXPECT_EQ(std::vector(Errors().begin() + _bootErrors, Errors().end()), std::vector<std::string>()); }

    static GameProgressMgr& Progress() { return GameProgressMgr::Instance(); }

    /// A piece of the proving ground, whose x counts from the lane.
    static Node& Place(const std::string& json) {
        Node& holder = Node::Create("Ground");
        holder.SetPosition({Lane, 0, 0});
        return Spawn(json, &holder);
    }
    static Node& Road(float from = -50, float to = 1000) { return rigs::Box({Lane, -1, (from + to) / 2}, {10, 2, to - from}).GetNode(); }

    static Build With(Build build, const Build& more) {
        build.insert(build.end(), more.begin(), more.end());
        return build;
    }
    static std::vector<BlockDataForCar> Blocks(const Build& build, int body = 1001) {
        std::vector<BlockDataForCar> blocks{{GameSetting::Instance().GetBlockSoById(body), {Lane, 3, 3}}};
        for (const IVec3 block : build) blocks.push_back({GameSetting::Instance().GetBlockSoById(block.x), Vec3(0, block.z, block.y)});
        return blocks;
    }

    /// Shows a car and lets it settle, with the race begun.
    template <class TCar = PlayerCarBuilderEntity>
    TCar& Show(const Build& build, int body = 1001) {
        Progress().SetGameCompetitionState(GameCompetitionStateEnum::InTheRace);
        const auto data = CarBuilderEntityData::From(Blocks(build, body));
        RaceEntityExtension::ShowCar<TCar>(*GameLuncherEntry::Entity, data);
        Seconds(3);
        auto* car = GameLuncherEntry::Entity->GetEntity<TCar>(data->Id());
        if (!car || !car->BuildComplete()) throw std::runtime_error("the car was not assembled");
        return *car;
    }
    void Hide(CarBuilderEntity& car) {
        Progress().ClearRacers();
        GameLuncherEntry::Entity->HideEntity(car.Id());
        Frames(2);
    }
    void Go(float seconds) {
        Progress().IsTouchDownScooter = true;
        Seconds(seconds);
    }
    static float SpeedOf(const CarBuilderEntity& car) { return car.GetCarRigidbody().Velocity().z; }

private:
    std::ptrdiff_t _bootErrors = 0;  ///< the services complain about their placeholder keys
};

}  // namespace rt::VyRace
