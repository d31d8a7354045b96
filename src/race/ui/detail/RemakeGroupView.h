#pragma once

#include <array>
#include <vector>

#include "race/ui/detail/RemakeAttrItem.h"

namespace rt::VyRace {

/// A tuning panel: a row for each value of a body, a wheel or a jet engine. It writes straight into the race record, and
/// leaves the saving to its form.
class RemakeGroupView : public Component {
public:
    /// Hides the panel for a block that has nothing to tune.
    void Show(const BlockSo& block);
    void Hide() { GetNode().SetActive(false); }

    /// Since the last `Show`.
    bool IsAttrChanged() const;
    /// The first row's minimum, maximum and value.
    std::array<float, 3> GetFirstAttrRange() const;
    /// Canvas units.
    float GetHeight(int rows) const;

    void Describe(Fields& fields) override;

protected:
    explicit RemakeGroupView(float rowHeight) : _rowHeight(rowHeight) {}

    /// Called by `Show`: says whether the player may tune yet, and shows it.
    virtual bool RefreshLock() { return true; }

private:
    float _rowHeight;
    std::vector<Handle<RemakeAttrItem>> attrItemList;
};

/// The panel without a lock; the detail form keeps it hidden.
class RemakeAGroupView : public RemakeGroupView {
public:
    RemakeAGroupView();
};

/// The panel in use, locked until the level at which the tutorial explains it.
class RemakeBGroupView : public RemakeGroupView {
public:
    RemakeBGroupView();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    bool RefreshLock() override;

    Handle<VyButton> btnCondition;
};

}  // namespace rt::VyRace
