#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "combat/build/InstallResultEnum.h"
#include "combat/build/parts/CombatBuildDragEntityLogic.h"

namespace rt::Combat {

class BuildGridContainerCtrl;

/// The part that the tutorial waits for, and where it has to go.
struct GuideInstalledInfo {
    int CarPartLvId = 0;  ///< despite its name, the type id
    IVec2 InstalledPos{0};
};

/// The parts that stand on the board: what may go where, and which of them hang together with the main body.
/// A part under test has its root over the cell that it asks for, and is not on the board itself.
class CarPartPlacer {
public:
    using Part = CombatBuildDragEntityLogic;

    /// Places the part, snapped to its cell, or says why not.
    InstallResultEnum CheckInstallNewCarPart(Part& part, const std::optional<GuideInstalledInfo>& guideInfo = {});
    /// The same for a part that has just been turned.
    InstallResultEnum RotateCarPart(Part& part);
    /// Hides the part unless it fits as it is.
    InstallResultEnum FixedInstallNewCarPart(Part& part, const std::optional<GuideInstalledInfo>& guideInfo = {});
    /// Hides the part unless it fits in some direction; the result is then why it did not fit at first.
    InstallResultEnum AutoInstallNewCarPart(Part& part);
    /// Turns a part that was taken off the board to the next direction that fits, at worst its own.
    void ClockwiseSpinCarPartEntity(Part& part);
    void RemoveCarPartFromContainer(Part& part);
    /// Hides every part on the board.
    void ClearContainer();
    /// Colours the cells and the parts, and finds the linked ones anew.
    void RefreshContainerDisplay();

    bool IsOnBoard(const Part& part) const;
    /// Every part on the board, the main body first.
    CarLayout GetCarPartInfoList() const;
    /// The main body, then what is linked to it, in the order in which a depth-first search finds it.
    CarLayout GetLinkedCarPartInfoList() const;

private:
    InstallResultEnum Install(Part& part, const std::optional<GuideInstalledInfo>& guideInfo, std::string_view logPrefix);
    /// Up to `turns` quarter turns, until the part is placed.
    bool SpinUntilInstalled(Part& part, int turns);
    bool HasMainBody() const;
    void SearchCarPartLinkedRelation(const BuildGridContainerCtrl& board, Part& part);

    std::vector<Handle<Part>> mTotalCarPartInGridContainer;
    std::vector<Handle<Part>> mLinkedCarPartQueue;
};

}  // namespace rt::Combat
