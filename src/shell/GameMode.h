#pragma once

#include <memory>
#include <typeindex>

namespace rt {

enum class GameContentTypeEnum { Race, Combat };

/// All that the shell and the SDK services ask of a game mode, which they cannot include. The app registers one for each.
class GameMode {
public:
    virtual ~GameMode() = default;

    /// Replaces the mode registered before, if any.
    static void Register(GameContentTypeEnum type, std::unique_ptr<GameMode> mode);
    /// Null when no such mode is registered.
    static GameMode* Find(GameContentTypeEnum type);

    /// Called once the start scene's components exist: fills the mode's own accessor of `GameLuncherEntry`.
    virtual void Attach() = 0;
    /// The class of the procedure through which the mode is entered.
    virtual std::type_index PreloadProcedure() const = 0;
    /// The level number that the player sees; 1 until the mode's record is loaded.
    virtual int Level() const = 0;
    /// Saves the mode's record and announces the change. A record that has not been loaded is left as it is stored.
    virtual void SaveRecord() {}
    /// Ends the tutorial group that is running, if any.
    virtual void FinishCurGuide() {}
};

}  // namespace rt
