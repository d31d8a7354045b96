#pragma once

#include <chrono>

#include "engine/scene/Component.h"
#include "shell/GameMode.h"

namespace rt {

class AdComponent;
class BaseComponent;
class BuiltinDataComponent;
class ConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FileSystemComponent;
class FsmComponent;
class GameDateComponent;
class LocalizationComponent;
class NativeComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoComponent;
class SoundComponent;
class SpriteAtlasPoolComponent;
class UIComponent;
class UniversalUserComponent;
class WebRequestComponent;

namespace VyRace {
class RaceUserComponent;
}
namespace Combat {
class CombatUserComponent;
}

/// The launcher: the way to every service of the start scene, and the keeper of the current game mode.
class GameLuncherEntry final : public Component {
public:
    /// The preference under which the mode is kept between runs.
    static constexpr auto mCachedGameContentTypeTag = "mCachedGameContentTypeTag";

    static inline GameLuncherEntry* Instance = nullptr;

    // The services. They are there from the launcher's creation, and last as long as the world does.
    static inline BaseComponent* Base = nullptr;
    static inline ConfigComponent* Config = nullptr;
    static inline DataNodeComponent* DataNode = nullptr;
    static inline DataTableComponent* DataTable = nullptr;
    static inline DebuggerComponent* Debugger = nullptr;
    static inline DownloadComponent* Download = nullptr;
    static inline EntityComponent* Entity = nullptr;
    static inline EventComponent* Event = nullptr;
    static inline FileSystemComponent* FileSystem = nullptr;
    static inline FsmComponent* Fsm = nullptr;
    static inline LocalizationComponent* Localization = nullptr;
    static inline NetworkComponent* Network = nullptr;
    static inline ObjectPoolComponent* ObjectPool = nullptr;
    static inline ProcedureComponent* Procedure = nullptr;
    static inline ResourceComponent* Resource = nullptr;
    static inline SceneComponent* Scene = nullptr;
    static inline SettingComponent* Setting = nullptr;
    static inline SoundComponent* Sound = nullptr;
    static inline UIComponent* UI = nullptr;
    static inline WebRequestComponent* WebRequest = nullptr;
    static inline SpriteAtlasPoolComponent* SpriteAtlasPool = nullptr;

    static inline BuiltinDataComponent* BuiltinData = nullptr;
    static inline GameDateComponent* Date = nullptr;
    static inline NativeComponent* Native = nullptr;
    static inline UniversalUserComponent* UserUniversal = nullptr;
    static inline VyRace::RaceUserComponent* UserRacing = nullptr;    ///< filled by its `GameMode`
    static inline Combat::CombatUserComponent* UserCombat = nullptr;  ///< likewise
    static inline AdComponent* Ad = nullptr;
    static inline SoComponent* So = nullptr;

    /// When the current stretch of time in the current mode began.
    std::chrono::system_clock::time_point RecordGameContentTime;
    /// False until the shell's preload has been left for the first time.
    bool IsSuccessPreload = false;

    ~GameLuncherEntry() override;

    /// The current mode and its level number, also for callers that may run without a launcher.
    static GameContentTypeEnum CurGameContent();
    static int CurGameLevel();

    GameContentTypeEnum CurUsedGameContent() const { return mCurUsedGameContent; }
    /// Stores the mode, for the next run too, and does nothing else.
    void SetCurUsedGameContent(GameContentTypeEnum type);
    /// Takes the saved mode; `toType` when none is saved or `overwrite` is set.
    void InitGameMode(GameContentTypeEnum toType, bool overwrite);
    /// Covers the screen with the splash, closes every form and tells the running mode to leave.
    void ChangeGameMode(GameContentTypeEnum toType);
    /// Reports the time spent in the current mode since `RecordGameContentTime`.
    void LogCurModeTime() const;

private:
    void OnCreate() override;

    GameContentTypeEnum mCurUsedGameContent = GameContentTypeEnum::Combat;
};

}  // namespace rt
