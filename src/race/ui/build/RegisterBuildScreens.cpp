/*
 * Adds the component types of the build area to the registry, so that scene data can name them.
 * This has to happen before such data is loaded.
 */
#include "race/ui/build/RegisterBuildScreens.h"

#include "engine/scene/data/Registry.h"
#include "race/ui/build/BlockGridView.h"
#include "race/ui/build/BuildForm.h"
#include "race/ui/build/CarportBtn.h"
#include "race/ui/build/TabBarGroup.h"
#include "race/ui/build/TerrainTipView.h"
#include "race/ui/common/DelayActive.h"
#include "race/ui/common/HomeForm.h"
#include "race/ui/common/MapForm.h"
#include "race/ui/common/MoneyBoardView.h"
#include "race/ui/common/TipDialog.h"
#include "race/ui/common/ToastDialogForm.h"
#include "race/ui/common/UILevelIndexView.h"
#include "race/ui/common/UnlockSystemForm.h"
#include "race/ui/detail/BlockDetailForm.h"
#include "race/ui/detail/BlockSkinViews.h"
#include "race/ui/detail/RemakeGroupView.h"
#include "race/ui/store/BuilderStoreForm.h"

namespace rt::VyRace {

// The groups only keep related types together: small forms, build screen, block details and store.
// A new component that data should name has to be added to one of them, and its header included
// above, since the template needs the type itself.
void RegisterBuildScreens() {
    Registry::Add<ToastDialogForm, TipDialog, UnlockSystemForm, HomeForm, MapForm, DelayActive, MoneyBoardView, UILevelIndexView>();
    Registry::Add<BuildForm, BlockGridView, BlockCellView, PageIndexViewItem, TabBarGroup, TabBarItem, BlockTabBarItem, TerrainTipView,
                  CarportBtn>();
    Registry::Add<BlockDetailForm, BlockSkinGridView, BlockSkinCellView, RemakeAGroupView, RemakeAttrItemA, RemakeBGroupView,
                  RemakeAttrItemB>();
    Registry::Add<BuilderStoreForm, BuilderStoreView, BuilderStoreSectionView, BuilderStoreItemView, BuyButton>();
}

}  // namespace rt::VyRace
