/*
 * Registers the row classes of the shared tables and fills each row from its cells. A row takes
 * its cells one after another, so the order of the statements has to match the order of the
 * table's columns.
 */
#include "shell/tables/UniversalRows.h"

#include "shell/tables/DataTableExtension.h"

namespace rt {

// A name added to `STATEMENT` needs its row class here too, or loading it as a Universal table
// only logs a warning.
void DataTableNameDefine::RegisterRows() {
    DataTableExtension::RegisterRow<DRSound>(GameAssemblyTypeEnum::Universal, "Sound");
    DataTableExtension::RegisterRow<DRConstant>(GameAssemblyTypeEnum::Universal, "Constant");
    DataTableExtension::RegisterRow<DRUIForm>(GameAssemblyTypeEnum::Universal, "UIForm");
    DataTableExtension::RegisterRow<DRUISound>(GameAssemblyTypeEnum::Universal, "UISound");
    DataTableExtension::RegisterRow<DRMusic>(GameAssemblyTypeEnum::Universal, "Music");
}

void DRSound::Parse(DataRowReader& cells) {
    AssetName = cells.Text();
    Priority = cells.Int();
    Loop = cells.Bool();
    // Three numbers of the same type follow each other, so exchanging two of these lines would
    // still compile and mix up the values.
    Volume = cells.Float();
    SpatialBlend = cells.Float();
    MaxDistance = cells.Float();
}

void DRConstant::Parse(DataRowReader& cells) { UnlockCombatLv = cells.Int(); }

void DRUIForm::Parse(DataRowReader& cells) {
    AssetName = cells.Text();
    UIGroupName = cells.Text();
    AllowMultiInstance = cells.Bool();
    PauseCoveredUIForm = cells.Bool();
    UseAlphaAnim = cells.Bool();
    UseScaleAnim = cells.Bool();
}

void DRUISound::Parse(DataRowReader& cells) {
    AssetName = cells.Text();
    Priority = cells.Int();
    Volume = cells.Float();
}

void DRMusic::Parse(DataRowReader& cells) { AssetName = cells.Text(); }

}  // namespace rt
