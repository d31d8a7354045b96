#pragma once

#include "combat/build/CarPartPlacer.h"
#include "combat/data/CombatUserLocalData.h"
#include "shell/util/SingleTon.h"

namespace rt::Combat {

/// The car under construction: dragging parts onto the board and off it, and the carports that keep it.
class BuildPartEntityMgr : public CarPartPlacer, public SingleTon<BuildPartEntityMgr> {
public:
    static constexpr int CarportCount = CombatUserLocalData::CarportCount;
    static constexpr int NoCarport = -1;

    /// Starts dragging a new part. Its entity takes a frame or two to arrive.
    void CreateDragEntity(int carPartLvId);
    /// Starts dragging a placed part, which the tutorial does not allow.
    void DragContainerCarPartEnity(Part& part);
    void OnDragEntity(Vec2 screenPos);
    /// Drops the dragged part if it has this part-level id. What does not fit leaves the car.
    void CallOffDragEntity(int carPartLvId);
    /// Only weapons and tools turn.
    void ClickGridDoClockwiseSpinPartEntity(Part& part);

    int CurShowCarportIndex() const { return _curShowCarportIndex; }
    bool IsWaitLoadCarpot() const { return !mWaitInstalledListByLoadCarport.empty(); }
    /// Lays a carport out; unless it is the first load, the board is put away in its own carport before.
    void LoadCarport(int carportIndex, bool isFirstLoad);
    /// Writes the board into its carport, in memory. Does nothing while that carport is still being laid out.
    void UpdateCarportArchiveDatas();
    /// Null for an index that the record lacks.
    static CombatCarportArchiveData* GetCarportArchiveData(int index);

    /// Whether a main body, a wheel and a weapon are linked. With `tips`, a dialog names the first that is missing.
    bool IsVaildFightCar(bool tips) const;
    /// Puts the board away in its carport, empties it, and returns the linked parts.
    CarLayout ExitBulid();

private:
    void ShowPart(const std::shared_ptr<CombatBuildDragEntityData>& data);
    void OnPartShown(Part& part);
    /// False when the entity is no part of the carport being laid out.
    bool StopWaitingFor(int entityId);
    void CancelDrag();

    int _curShowCarportIndex = NoCarport;
    std::vector<int> mWaitInstalledListByLoadCarport;     ///< entity ids
    std::shared_ptr<CombatBuildDragEntityData> _dragged;  ///< from the request on, so also before its entity is there
    Handle<Part> mActivatedDragEntityLogic;
    std::optional<Vec2> _dragPoint;  ///< on the screen
    double _dragRequestTime = 0;     ///< unscaled seconds
    Subscription _partShown, _partFailed;
};

}  // namespace rt::Combat
