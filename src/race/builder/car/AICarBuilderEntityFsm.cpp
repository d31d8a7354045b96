/*
 * Takes the opponent's car through its race in five states. Init waits until the blocks are
 * assembled, BuildReady prepares the car, and Play sets the motor on each update by the distance
 * to the player's car. A failed car goes on to Complete, one whose motor has stopped to
 * EndingAnim, and neither of these leaves by itself. The states act on Owner() and read the race
 * from GameProgressMgr.
 */
#include "engine/physics/bodies/Body.h"
#include "engine/render/components/Camera.h"
#include "race/builder/car/AICarBuilderEntity.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/camera/CameraFollower.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/level/course/LevelEnding.h"

namespace rt::VyRace {

namespace {

using AIKey = AICarFsmState;
using AICarState = VyFSMState<AICarBuilderEntity, AIKey>;

class AICarFsmStateInit : public AICarState {
    void OnUpdate(float /*dt*/) override {
        if (Owner().BuildComplete()) ChangeState(AIKey::AICarFsmBuildReady);
    }
};

class AICarFsmBuildReady : public AICarState {
    void OnEnter() override {
        // Painting waits for the finished build, as blocks that are still loading have no meshes
        // to paint.
        Owner().ChangeMat();
        GameProgressMgr::Instance().AddAi(Owner());
    }
    void OnUpdate(float /*dt*/) override { ChangeState(AIKey::AICarFsmStatePlay); }
};

class AICarFsmStatePlay : public AICarState {
    // Along z from the body: the end of the car that the player would see last.
    static constexpr float TailOffset = -4;
    static constexpr float NoseOffset = 3;

    void OnUpdate(float /*dt*/) override {
        UpdateSpeedControl();
        // The fall is tested first, so a car that has both failed and stopped ends as a fallen one
        // and not on the stage.
        if (Owner().Fail()) return ChangeState(AIKey::AICarFsmStateComplete);
        if (Owner().MotorStopped()) ChangeState(AIKey::AICarFsmStateEndingAnim);
    }

    void UpdateSpeedControl() {
        if (GameSetting::Instance().Setting().IsAiAutoRun()) RefreshSpeed();
    }

    void RefreshSpeed() {
        AICarBuilderEntity& car = Owner();
        // The speed is refreshed before the state changes, so a car that has just crossed the line
        // still comes by here and must not get a new input.
        if (car.MotorStopped()) return car.SetMotorDelta(0);
        const GameProgressMgr& progress = GameProgressMgr::Instance();
        // Outside the race itself, or without a player's car, the last input stays in force.
        if (progress.GameCompetitionState() != GameCompetitionStateEnum::InTheRace || !progress.PlayerDataInGame) return;
        const float lead = car.GetPosition().z - progress.PlayerDataInGame->GetPosition().z;
        // The end that faces the player is tested. With this car at z 50 and the player's at 45
        // the lead is 5 and the point lies at 46; with the player's at 55 it lies at 53.
        const Vec3 nearEnd = car.GetPosition() + Axis::Forward * (lead > 0 ? TailOffset : NoseOffset);
        car.SetMotorDelta(AICarBuilderEntityFsm::RubberBand(lead, IsOffScreen(nearEnd)));
    }

    static bool IsOffScreen(Vec3 position) {
        const Camera* camera = CameraFollower::Instance ? CameraFollower::Instance->MainCamera.Get() : nullptr;
        // Without a camera the car counts as visible, which limits the rubber band to its fixed,
        // mild inputs.
        if (!camera) return false;
        const Vec3 point = camera->WorldToViewportPoint(position);
        // The view spans 0 to 1 on both axes. The depth is tested as well, because a point behind
        // the camera can still project into that square.
        return point.z < 0 || !Rect{{0, 0}, {1, 1}}.Contains(point);
    }
};

/// The car has fallen off the course: its race is over, and once it is out of sight it stops falling.
class AICarFsmStateComplete : public AICarState {
    static constexpr float SightDepth = 20;  ///< world units below where it fell off

    void OnEnter() override {
        Owner().StopMotor();
        _fellFrom = Owner().GetPosition().y;
        _held = false;
    }

    void OnUpdate(float /*dt*/) override {
        // A car that fell off at height 3 is held once it is at -17 or lower; until then it falls
        // freely.
        if (_held || Owner().GetPosition().y > _fellFrom - SightDepth) return;
        _held = true;
        Body& body = Owner().GetCarRigidbody();
        body.SetKinematic(true);
        body.SetVelocity(Vec3(0));
        body.SetAngularVelocity(Vec3(0));
    }

    float _fellFrom = 0;
    bool _held = false;
};

/// Keeps the car on its stage, which rises and opens its box when the opponent has won.
class AICarFsmStateEndingAnim : public AICarState {
    static constexpr float BoxDelay = 1;  ///< seconds after the stage has moved

    void OnEnter() override {
        _stage = LevelEnding::Instance ? LevelEnding::Instance->AIStage() : nullptr;
        // Read once on entry, so that the door, the stage and the box all follow the same result.
        _win = !GameProgressMgr::Instance().AmIFirstRank;
        if (_stage) _stage->OpenDoor(_win);
    }

    void OnUpdate(float /*dt*/) override {
        if (!_stage) return;
        // The call goes on after the arrival too: it keeps pulling the car to the parking place
        // while the stage moves.
        const float speed = Owner().UpdateCarSpeedToEnd(*_stage).z;
        if (_arrivedTheEnd || std::abs(speed) > CarBuilderEntity::ParkedSpeed) return;
        _arrivedTheEnd = true;
        Owner().ApplyHandbrake(true);
        DoAnim();
    }

    void OnExit(bool /*isShutdown*/) override {
        // Otherwise the box could still open after the state has been left.
        _opening.Stop();
        _stage = nullptr;
        _arrivedTheEnd = false;
    }

    void DoAnim() {
        const float seconds = _stage->MoveStage(_win);
        // If the stage moves for 2 seconds, the box opens after 3.
        if (_win) _opening = _stage->CallLater(seconds + BoxDelay, [stage = _stage.Get()] { stage->OpenBox(); });
    }

    Handle<LevelEndingStage> _stage;
    RoutineHandle _opening;
    bool _win = false;
    bool _arrivedTheEnd = false;
};

}  // namespace

AICarBuilderEntityFsm::AICarBuilderEntityFsm(AICarBuilderEntity& car) : VyFSM(car) {
    AddState<AICarFsmStateInit>(AIKey::AICarFsmStateInit);
    AddState<AICarFsmBuildReady>(AIKey::AICarFsmBuildReady);
    AddState<AICarFsmStatePlay>(AIKey::AICarFsmStatePlay);
    AddState<AICarFsmStateComplete>(AIKey::AICarFsmStateComplete);
    AddState<AICarFsmStateEndingAnim>(AIKey::AICarFsmStateEndingAnim);
}

// In view the input is fixed. Off screen a lead of 3 gives 1 - 3/6 = 0.5, and from 4.8 on it stays
// at 0.2; a car trailing by 1 gets 1.1, and from 2 on it stays at 1.2. A lead of exactly 0 counts
// as trailing.
float AICarBuilderEntityFsm::RubberBand(float lead, bool isOffScreen) {
    constexpr float LeadingInView = 0.8f, TrailingInView = 0.9f;
    constexpr float SlowestLeading = 0.2f, FastestTrailing = 1.2f;
    constexpr float LeadPerMotor = 6, GapPerMotor = 10;  // world units that change the input by 1
    if (lead > 0) return isOffScreen ? std::max(1 - lead / LeadPerMotor, SlowestLeading) : LeadingInView;
    return isOffScreen ? std::min(1 - lead / GapPerMotor, FastestTrailing) : TrailingInView;
}

}  // namespace rt::VyRace
