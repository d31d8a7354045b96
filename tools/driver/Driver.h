#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Command.h"
#include "Monkey.h"
#include "app/Game.h"

namespace rt {
class Offscreen;
class Texture;
}  // namespace rt

namespace rt::driver {

/// Plays the game by commands, on a simulated clock; docs/driver.md lists them.
class Driver {
public:
    enum class Ending { None, Quit, Kill };

    /// Runs the game's first frame. The seed is the monkey's.
    Driver(Game& game, unsigned seed);
    ~Driver();

    /// Answers `{"ok":true, ...}` or `{"ok":false,"error":"..."}`.
    Reply Run(Command command);
    /// Answers a `store` or `host` command as `Run` would, before the game has started and read them; none for any other.
    static std::optional<Reply> RunBeforeStart(Command command);
    Ending RequestedEnding() const { return _ending; }
    long FrameCount() const { return _frameCount; }

private:
    struct Finger {
        Vec2 Point;
        Vec2 CarryOffset;  ///< from it to what it drags
    };

    void Frames(int count);
    Texture Capture(bool withUi);

    void Wait(Command& command, Reply& reply);
    void Until(Command& command, Reply& reply);
    void Expect(Command& command, Reply& reply);
    void Tap(Command& command, Reply& reply);
    void Drag(Command& command, Reply& reply);
    void Press(Command& command, Reply& reply);
    void Move(Command& command, Reply& reply);
    void Release(Command& command, Reply& reply);
    void Key(Command& command, Reply& reply);
    void Type(Command& command, Reply& reply);
    void Focus(Command& command, Reply& reply);
    void SetHost(Command& command, Reply& reply);
    void Store(Command& command, Reply& reply);
    void OpenForm(Command& command, Reply& reply);
    void OpenMap(Command& command, Reply& reply);
    void LoadScene(Command& command, Reply& reply);
    void State(Command& command, Reply& reply);
    void ListUi(Command& command, Reply& reply);
    void Shot(Command& command, Reply& reply);
    void Record(Command& command, Reply& reply);
    void Locate(Command& command, Reply& reply);
    void ReleaseMonkey(Command& command, Reply& reply);
    void Quit(Command&, Reply&) { _ending = Ending::Quit; }
    void Kill(Command&, Reply&) { _ending = Ending::Kill; }

    Game& _game;
    Monkey _monkey;
    long _frameCount = 0;
    std::unique_ptr<Offscreen> _offscreen;  ///< made for the first picture
    std::map<int, Finger> _pointers;        ///< those that are down
    Ending _ending = Ending::None;
};

}  // namespace rt::driver
