/*
 * Runs the building of a car: new and placed parts are dragged, dropped and turned, and carports
 * are loaded and saved. Entities arrive later through events, so a requested part is known by its
 * entity id until OnPartShown either hands it to the drag or installs it from the carport. Fitting
 * parts to the board and finding the linked ones is left to CarPartPlacer. LoadCarport has to come
 * before the board can be saved, since saving needs a current carport, and ExitBulid ends the
 * session.
 */
#include "combat/build/BuildPartEntityMgr.h"

#include <algorithm>

#include "combat/AnalyticsLog.h"
#include "combat/CombatEvents.h"
#include "combat/build/BuildGridMgr.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "combat/guide/GameGuideMgr.h"
#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/ui/ToastDialogData.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::Combat {
namespace {

constexpr int PlaceSound = 2, LiftSound = 3;

struct RequiredPart {
    CarPartTypeEnum Type;
    const char* MissingKey;
};

// The order decides which missing part is named: a car without wheel and weapon reports the wheel.
constexpr std::array RequiredParts{RequiredPart{CarPartTypeEnum::MainBody, "LackMainbody"},
                                   RequiredPart{CarPartTypeEnum::Wheel, "LackWheel"}, RequiredPart{CarPartTypeEnum::Weapon, "LackWeapon"}};

/// Null unless the first-car tutorial runs.
const GameGuideMgr* RunningGuide() {
    const GameGuideMgr* guide = CombatGameCoreMgr::Instance().GuideMgr();
    return guide && guide->IsInGuideGroup(GameGuideGroupTypeEnum::GuideStartCombat) ? guide : nullptr;
}

void PlaySound(int soundId) { UniversalSoundExtension::PlaySound(*GameLuncherEntry::Sound, soundId); }

void LogDrag(int carPartLvId) { Log::Info("<size=18><color=#FF0000>拖拽的零件 {}</color></size>", carPartLvId); }

}  // namespace

void BuildPartEntityMgr::CreateDragEntity(int carPartLvId) {
    // One drag at a time: an earlier part still in the air is hidden. This also drops the old
    // finger position.
    CancelDrag();
    _dragged = CombatBuildDragEntityData::Create({.CarPartLvId = carPartLvId});
    if (!_dragged) return;
    _dragRequestTime = Time::RealNow();
    ShowPart(_dragged);
    LogDrag(carPartLvId);
    if (const GameGuideMgr* guide = RunningGuide()) {
        AnalyticsLog::activity_start_guide_drag_part(fmt::format("点击步骤{}的零件", guide->CurGuideStepIndex()));
    }
}

void BuildPartEntityMgr::DragContainerCarPartEnity(Part& part) {
    LogDrag(part.Row().Id);
    // In the tutorial nothing is lifted, so _dragged stays as it was and the later drop finds no
    // drag of this part.
    if (RunningGuide() || !IsOnBoard(part)) return;
    CancelDrag();
    _dragged = part.DataAs<CombatBuildDragEntityData>();
    mActivatedDragEntityLogic = &part;
    RemoveCarPartFromContainer(part);
    // Removing the part recolours only those still on the board, so the lifted one is set here.
    part.SetLinkedColor(true);
    PlaySound(LiftSound);
}

void BuildPartEntityMgr::OnDragEntity(Vec2 screenPos) {
    // Kept even while the entity is missing, so that OnPartShown can put the part under the finger
    // at once.
    _dragPoint = screenPos;
    if (mActivatedDragEntityLogic) mActivatedDragEntityLogic->FollowFingerPos(screenPos);
}

void BuildPartEntityMgr::CallOffDragEntity(int carPartLvId) {
    if (!_dragged || _dragged->TypeId != carPartLvId) return;
    // Let go before the entity arrived: the request is withdrawn, and no drop event is sent.
    if (!mActivatedDragEntityLogic) return CancelDrag();

    // The drag state is cleared before the part is installed and the event fired, so listeners
    // find the drag finished.
    Part& part = *std::exchange(mActivatedDragEntityLogic, {});
    _dragged.reset();
    const GameGuideMgr* guide = RunningGuide();
    const auto wanted = guide ? guide->IsGuideInstallToSpecifiedlGridPos() : std::nullopt;
    // A cell set by the tutorial must be hit as the part stands; otherwise other directions are
    // tried too. Either way a part that does not fit is hidden.
    const InstallResultEnum result = wanted ? FixedInstallNewCarPart(part, wanted) : AutoInstallNewCarPart(part);

    GameLuncherEntry::Event->Fire(CombatCompleteDragInstallPartEventArgs{part.Row().TypeId(), part.Row().Level, result});
    if (result != InstallResultEnum::Success) return;
    PlaySound(PlaceSound);
    if (guide) {
        AnalyticsLog::activity_start_guide_drag_part(fmt::format("完成步骤{}的拖动", guide->CurGuideStepIndex()));
    }
}

void BuildPartEntityMgr::CancelDrag() {
    if (_dragged) GameLuncherEntry::Entity->HideEntity(_dragged->Id());
    _dragged.reset();
    mActivatedDragEntityLogic = {};
    _dragPoint.reset();
}

void BuildPartEntityMgr::ClickGridDoClockwiseSpinPartEntity(Part& part) {
    const bool turns = part.Row().Is(CarPartTypeEnum::Weapon) || part.Row().Is(CarPartTypeEnum::Tool);
    if (!turns || !IsOnBoard(part)) return;
    // Taken off first, or its own cells would count as used and block the turn.
    RemoveCarPartFromContainer(part);
    ClockwiseSpinCarPartEntity(part);
    PlaySound(PlaceSound);
}

void BuildPartEntityMgr::LoadCarport(int carportIndex, bool isFirstLoad) {
    // Switching while parts are still arriving would mix two carports, so the request is dropped.
    if (IsWaitLoadCarpot()) return;
    if (!isFirstLoad) {
        if (carportIndex == _curShowCarportIndex) return;
        // Needs the old index and a full board, so it comes before both are replaced.
        UpdateCarportArchiveDatas();
    }
    ClearContainer();
    // An index the record lacks falls back to the first carport.
    _curShowCarportIndex = GetCarportArchiveData(carportIndex) ? carportIndex : 0;

    if (const CombatCarportArchiveData* carport = GetCarportArchiveData(_curShowCarportIndex)) {
        for (const CarPartContainerBuildData& placed : carport->CarPartBuildDataList) {
            const auto data = CombatBuildDragEntityData::Create(placed);
            if (!data) continue;
            // Listed before it is requested, so that OnPartShown knows the part however soon it
            // arrives.
            mWaitInstalledListByLoadCarport.push_back(data->Id());
            ShowPart(data);
        }
    }
    if (!IsWaitLoadCarpot()) Log::Info("<color=#00FF00>车库数据加载完成，零件数量为0！</color>");
}

void BuildPartEntityMgr::ShowPart(const std::shared_ptr<CombatBuildDragEntityData>& data) {
    EventComponent& events = *GameLuncherEntry::Event;
    // Subscribed before the request below, so its outcome cannot be missed. Every call stores the
    // subscriptions in the same two members, and ExitBulid resets them.
    _partShown = events.Subscribe<ShowEntitySuccessEventArgs>([this](const auto& event) {
        if (auto* part = dynamic_cast<Part*>(event.Entity.Get())) OnPartShown(*part);
    });
    _partFailed = events.Subscribe<ShowEntityFailureEventArgs>([this](const auto& event) { StopWaitingFor(event.EntityId); });
    Part::Show(data, EnumName(CombatEnityGroupEnum::CombatGrid));
}

// Sorts an arriving part by entity id: the dragged one follows the finger, one from the carport is
// installed, and any other is ignored.
void BuildPartEntityMgr::OnPartShown(Part& part) {
    if (_dragged && _dragged->Id() == part.Id()) {
        mActivatedDragEntityLogic = &part;
        Log::Info("加载时长{}", Time::RealNow() - _dragRequestTime);
        if (_dragPoint) part.FollowFingerPos(*_dragPoint);
    } else if (StopWaitingFor(part.Id())) {
        // Installing reads the cell from where the part stands in the world, so the part is first
        // moved to its saved cell. Without a board the install fails and the part is hidden.
        if (const auto& grid = BuildGridMgr::Instance)
            part.SetWorldPos(grid->GridContainerCtrl->GetGridCellWorldPos(part.Data().CorePivotInContainerPos));
        // Before the install, which checks the cells of the shape as it is turned.
        part.TakeSavedDirection();
        FixedInstallNewCarPart(part);
    }
}

bool BuildPartEntityMgr::StopWaitingFor(int entityId) {
    // Failed parts are struck off here as well, or the carport would count as loading for good.
    if (std::erase(mWaitInstalledListByLoadCarport, entityId) == 0) return false;
    if (!IsWaitLoadCarpot()) Log::Info("<color=#00FF00>车库数据加载完成！</color>");
    return true;
}

void BuildPartEntityMgr::UpdateCarportArchiveDatas() {
    CombatCarportArchiveData* carport = GetCarportArchiveData(_curShowCarportIndex);
    // While parts are still arriving the board holds only some of them, and saving would lose the
    // rest.
    if (carport && !IsWaitLoadCarpot()) carport->CarPartBuildDataList = GetCarPartInfoList();
}

CombatCarportArchiveData* BuildPartEntityMgr::GetCarportArchiveData(int index) {
    auto& carports = CombatUserComponent::Instance().Data.CarportArchiveDataList;
    return index >= 0 && index < std::ssize(carports) ? &carports[index] : nullptr;
}

bool BuildPartEntityMgr::IsVaildFightCar(bool tips) const {
    // Linking starts at the main body. Without one this list is empty, and the main body is what
    // gets reported.
    const CarLayout linked = GetLinkedCarPartInfoList();
    const auto missing = std::ranges::find_if(RequiredParts, [&](const RequiredPart& required) {
        return std::ranges::none_of(linked, [&](const auto& part) { return PartTypeOfLvId(part.CarPartLvId) == required.Type; });
    });
    if (missing == RequiredParts.end()) return true;
    if (tips) {
        const LocalizationComponent& texts = *GameLuncherEntry::Localization;
        UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::DialogForm,
                                         ToastDialogData{texts.GetString("LackCarPart"), texts.GetString(missing->MissingKey), false});
    }
    return false;
}

// The order matters: the board is saved and the linked parts copied before ClearContainer empties
// both lists. A part still being dragged is not on the board, so it is neither saved nor returned.
CarLayout BuildPartEntityMgr::ExitBulid() {
    UpdateCarportArchiveDatas();
    CarLayout linked = GetLinkedCarPartInfoList();
    CancelDrag();
    // Parts still on their way are withdrawn, so they cannot turn up after the board is empty.
    for (const int entityId : std::exchange(mWaitInstalledListByLoadCarport, {})) GameLuncherEntry::Entity->HideEntity(entityId);
    ClearContainer();
    _partShown.Reset();
    _partFailed.Reset();
    _curShowCarportIndex = NoCarport;
    return linked;
}

}  // namespace rt::Combat
