/*
 * Fills the static accessors through which other code reaches the services, and tracks which game
 * mode is current. Creation looks the services up in one pass and then lets the registered modes
 * attach themselves; destruction sets the accessors back to null. The mode is held in the launcher
 * and mirrored in the preferences on each change, while the static getters still answer when no
 * launcher exists. A mode change only announces itself through an event, so leaving the running
 * mode is up to whoever listens.
 */
#include "shell/GameLuncherEntry.h"

#include "engine/core/runtime/Time.h"
#include "engine/storage/Storage.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/DebuggerComponent.h"
#include "framework/base/ObjectPoolComponent.h"
#include "framework/base/ServiceComponents.h"
#include "framework/data/ConfigComponent.h"
#include "framework/data/DataNodeComponent.h"
#include "framework/data/DataTableComponent.h"
#include "framework/data/SettingComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/fsm/ProcedureComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/SceneComponent.h"
#include "framework/resource/SpriteAtlasPoolComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameDateComponent.h"
#include "shell/assets/SoComponent.h"
#include "shell/events/ShellEvents.h"
#include "shell/localization/BuiltinDataComponent.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/services/NativeComponent.h"
#include "shell/services/UniversalAnalyticsLog.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/splash/SplashView.h"

namespace rt {

namespace {

/// Hands every accessor that the shell can fill by itself to `visit`.
template <class TVisit>
void ForEachService(TVisit visit) {
    using L = GameLuncherEntry;
    // Takes the pointers by reference, so that a visitor can assign to the accessors themselves
    // and not to copies.
    const auto each = [&](auto*&... accessors) { (visit(accessors), ...); };
    each(L::Base, L::Config, L::DataNode, L::DataTable, L::Debugger, L::Download, L::Entity, L::Event, L::FileSystem, L::Fsm,
         L::Localization, L::Network, L::ObjectPool, L::Procedure, L::Resource, L::Scene, L::Setting, L::Sound, L::UI, L::WebRequest,
         L::SpriteAtlasPool);
    each(L::BuiltinData, L::Date, L::Native, L::UserUniversal, L::Ad, L::So);
}

}  // namespace

void GameLuncherEntry::OnCreate() {
    Instance = this;
    RecordGameContentTime = Time::UtcNow();
    ForEachService([]<class T>(T*& accessor) { accessor = FrameworkComponent::Find<T>(); });
    // Runs after the lookup above, so a mode finds the service accessors already filled while it
    // attaches. A mode that was not registered is skipped.
    for (const GameContentTypeEnum type : {GameContentTypeEnum::Race, GameContentTypeEnum::Combat}) {
        if (GameMode* mode = GameMode::Find(type)) mode->Attach();
    }
}

GameLuncherEntry::~GameLuncherEntry() {
    // A launcher that another has replaced as `Instance` must not clear the accessors, which by
    // then belong to the newer one.
    if (Instance != this) return;
    Instance = nullptr;
    ForEachService([](auto*& accessor) { accessor = nullptr; });
    UserRacing = nullptr;
    UserCombat = nullptr;
}

GameContentTypeEnum GameLuncherEntry::CurGameContent() { return Instance ? Instance->mCurUsedGameContent : GameContentTypeEnum::Combat; }

int GameLuncherEntry::CurGameLevel() {
    const GameMode* mode = Instance ? GameMode::Find(Instance->mCurUsedGameContent) : nullptr;
    return mode ? mode->Level() : 1;
}

void GameLuncherEntry::SetCurUsedGameContent(GameContentTypeEnum type) {
    mCurUsedGameContent = type;
    Storage::Prefs().SetInt(mCachedGameContentTypeTag, static_cast<int>(type));
}

// The stored number is checked against the known modes before use: with 5 stored and `toType`
// Race, the result is Race. The outcome is written back, so a first run leaves a stored mode
// behind as well.
void GameLuncherEntry::InitGameMode(GameContentTypeEnum toType, bool overwrite) {
    const auto saved = static_cast<GameContentTypeEnum>(Storage::Prefs().GetInt(mCachedGameContentTypeTag, static_cast<int>(toType)));
    const bool isMode = saved == GameContentTypeEnum::Race || saved == GameContentTypeEnum::Combat;
    SetCurUsedGameContent(isMode && !overwrite ? saved : toType);
}

void GameLuncherEntry::ChangeGameMode(GameContentTypeEnum toType) {
    if (toType == mCurUsedGameContent) return;
    // Must come before the two assignments below, because the report reads both the old mode and
    // the old start time.
    LogCurModeTime();
    RecordGameContentTime = Time::UtcNow();
    SetCurUsedGameContent(toType);
    // The splash goes up first, so that the forms close behind it.
    SplashView::Instance->SetActivateState(true);
    UI->CloseAllLoadedUIForms();
    UI->CloseAllLoadingUIForms();
    Event->Fire(ChangeGameModeEventArgs{});
}

void GameLuncherEntry::LogCurModeTime() const {
    UniversalAnalyticsLog::LogGameModeTime(mCurUsedGameContent,
                                           std::chrono::duration<double>(Time::UtcNow() - RecordGameContentTime).count());
}

}  // namespace rt
