/*
 * Registers the shell's types in one call, grouped into components, views and controls, forms,
 * table rows and boot procedures.
 */
#include "shell/Shell.h"

#include "engine/scene/data/Registry.h"
#include "shell/GameDateComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/assets/SoComponent.h"
#include "shell/boot/ProcedureInitResources.h"
#include "shell/boot/ProcedureLaunch.h"
#include "shell/boot/ProcedurePreload.h"
#include "shell/boot/ProcedureSplash.h"
#include "shell/forms/ClaimForm.h"
#include "shell/forms/SelectModeForm.h"
#include "shell/forms/SettingForm.h"
#include "shell/forms/SettingStateView.h"
#include "shell/guide/GuideChangeModeForm.h"
#include "shell/guide/GuideForm.h"
#include "shell/guide/GuideImage.h"
#include "shell/localization/BuiltinDataComponent.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/services/NativeComponent.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/splash/GlobalLoadingView.h"
#include "shell/splash/SplashView.h"
#include "shell/tables/UniversalRows.h"
#include "shell/ui/FormGroupHelper.h"
#include "shell/ui/SpriteFrameAnimSequence.h"
#include "shell/ui/VyCanvasScaler.h"
#include "shell/ui/controls/SimpleButton.h"
#include "shell/ui/controls/VyButton.h"

namespace rt {

void RegisterShell() {
    // The launcher together with the shell components that it looks up for its own accessors. A
    // new component of this kind needs an entry both here and in the launcher's `ForEachService`.
    Registry::Add<GameLuncherEntry, BuiltinDataComponent, GameDateComponent, NativeComponent, UniversalUserComponent, AdComponent,
                  SoComponent>();
    Registry::Add<SplashView, GlobalLoadingView, FormGroupHelper, VyButton, SimpleButton, VyCanvasScaler, SpriteFrameAnimSequence>();
    Registry::Add<ClaimForm, SelectModeForm, SettingForm, SettingStateView, GuideForm, GuideImage, GuideChangeModeForm>();
    DataTableNameDefine::RegisterRows();
    // The four procedures name one another as they hand over: launch goes to splash, splash goes
    // to preload either directly or by way of the resource initialisation. Adding a step means
    // registering it here and changing the procedure before it.
    ProcedureComponent::Register<ProcedureLaunch>();
    ProcedureComponent::Register<ProcedureSplash>();
    ProcedureComponent::Register<ProcedureInitResources>();
    ProcedureComponent::Register<ProcedurePreload>();
}

}  // namespace rt
