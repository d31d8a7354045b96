/*
 * Hands the framework's component types to the engine's Registry in a single call. They go in as
 * template arguments and no objects are passed, so their headers must be included here. A new
 * component needs both its header above and a place in a list below.
 */
#include "framework/Framework.h"

#include "engine/scene/data/Registry.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/DebuggerComponent.h"
#include "framework/base/ObjectPoolComponent.h"
#include "framework/base/ServiceComponents.h"
#include "framework/data/ConfigComponent.h"
#include "framework/data/DataNodeComponent.h"
#include "framework/data/DataTableComponent.h"
#include "framework/data/SettingComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/fsm/ProcedureComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/SceneComponent.h"
#include "framework/resource/SpriteAtlasPoolComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/ScrollRectSimpleEx.h"
#include "framework/ui/UIComponent.h"

namespace rt {

void RegisterFramework() {
    // The names are in alphabetical order, which makes a missing one easy to spot.
    Registry::Add<BaseComponent, ConfigComponent, DataNodeComponent, DataTableComponent, DebuggerComponent, DownloadComponent,
                  EntityComponent, EventComponent, FileSystemComponent, FsmComponent, LocalizationComponent, NetworkComponent,
                  ObjectPoolComponent, ProcedureComponent, ResourceComponent, SceneComponent, SettingComponent, SoundComponent,
                  SpriteAtlasPoolComponent, UIComponent, WebRequestComponent>();
    // These two are listed apart from the types whose names end in Component.
    Registry::Add<ScrollRectSimpleEx, UIGroupHelper>();
}

}  // namespace rt
