/*
 * Turns text commands into input, frames and a JSON reply. Run looks the verb up in a table and
 * calls its method, which takes its words from the command, acts on the game and steps the
 * simulated clock through Frames. A Failure thrown on the way becomes the reply's error. The
 * fingers that are down are kept in _pointers, which Press, Move, Release and Focus must keep in
 * step with Input.
 */
#include "Driver.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Conditions.h"
#include "GameState.h"
#include "MapVisit.h"
#include "ModeProbe.h"
#include "Targets.h"
#include "app/Process.h"
#include "engine/core/runtime/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/effects/ClipWriter.h"
#include "engine/render/output/DrawList.h"
#include "engine/render/output/Offscreen.h"
#include "engine/render/output/Picture.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Ui.h"
#include "framework/ui/UIComponent.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::driver {
namespace {

constexpr float DefaultPatience = 60;  ///< seconds
constexpr int HoldFrames = 3;          ///< a finger rests this long after each thing it does
constexpr int SlideFrames = 12;

// Rounds to the nearest frame: at 60 frames a second, 0.1 s is 6 frames. At that rate the longest
// time gives 60 million, well within an int.
int FramesIn(float seconds) {
    constexpr float Longest = 1e6f;
    if (seconds < 0 || seconds > Longest) throw Failure(fmt::format("{} is no time to wait", seconds));
    return static_cast<int>(std::lround(seconds / Game::FrameSeconds));
}

/// Fingers are numbered from 0 in scripts.
int PointerOf(Command& command) {
    // No word left means finger 0, which Tap and Drag rely on when they pass on a command that is
    // already used up.
    const int finger = command.Empty() ? 0 : Command::ToInteger(command.Word("the pointer"));
    if (finger < 0) throw Failure("a pointer is never negative");
    return FirstFingerId + finger;
}

PixelRect RegionOf(Command& command) {
    const auto next = [&](std::string_view what) { return Command::ToInteger(command.Word(what)); };
    // Braces evaluate their items from left to right, so the words are taken in this order; the
    // arguments of a plain function call would not promise that.
    const PixelRect region{next("the left edge"), next("the top edge"), next("the width"), next("the height")};
    // X and Y are checked first, then the size against what is left of the screen: with 1000
    // pixels across and X at 900, a width of 100 passes and 101 fails. Subtracting also avoids the
    // overflow that X + Width could have.
    if (region.IsEmpty() || region.X < 0 || region.Y < 0 || region.Width > Screen::Width() - region.X ||
        region.Height > Screen::Height() - region.Y)
        throw Failure("that region is not on the screen");
    return region;
}

void ChangeHost(Command& command) {
    const std::string key = command.Word("the key");
    Host::Current().Settings.Set(key, command.Rest("the value"));
}

void StoreSaved(Command& command) {
    const std::string store = command.Word("the store");
    const std::string key = command.Word("the key");
    if (store == "prefs") return Storage::Prefs().SetInt(key, Command::ToInteger(command.Word("the number")));
    if (store != "settings") throw Failure(fmt::format("there is no store '{}'", store));
    Storage::Settings().SetString(key, command.Rest("the record"));
}

}  // namespace

// The monkey gets a driver that is still being built, which works because its constructor just
// keeps the reference. The first frame waits for the body, when the other members are ready.
Driver::Driver(Game& game, unsigned seed) : _game(game), _monkey(*this, seed) { Frames(1); }
// Defined here and not in the header, where Offscreen is an incomplete type that a unique_ptr
// could not delete.
Driver::~Driver() = default;

Reply Driver::Run(Command command) try {
    static const std::map<std::string, void (Driver::*)(Command&, Reply&)> Verbs{
        {"wait", &Driver::Wait},   {"until", &Driver::Until},        {"expect", &Driver::Expect},
        {"tap", &Driver::Tap},     {"drag", &Driver::Drag},          {"press", &Driver::Press},
        {"move", &Driver::Move},   {"release", &Driver::Release},    {"key", &Driver::Key},
        {"type", &Driver::Type},   {"focus", &Driver::Focus},        {"host", &Driver::SetHost},
        {"state", &Driver::State}, {"open-form", &Driver::OpenForm}, {"load-scene", &Driver::LoadScene},
        {"ui", &Driver::ListUi},   {"shot", &Driver::Shot},          {"quit", &Driver::Quit},
        {"kill", &Driver::Kill},   {"record", &Driver::Record},      {"open-map", &Driver::OpenMap},
        {"store", &Driver::Store}, {"locate", &Driver::Locate},      {"monkey", &Driver::ReleaseMonkey},
    };
    const std::string verb = command.Word("the command");
    const auto known = Verbs.find(verb);
    if (known == Verbs.end()) throw Failure(fmt::format("there is no command '{}'", verb));
    // Starts as a success that the verb may add members to; if the verb throws, this reply is
    // dropped with whatever was added.
    Reply reply{{"ok", true}};
    (this->*known->second)(command, reply);
    // Checked after the verb has run, so its effects stay: `wait 1 2` waits a second and then
    // answers with an error.
    if (!command.Empty()) throw Failure(fmt::format("'{}' is more than '{}' takes", command.Rest(""), verb));
    return reply;
} catch (const std::runtime_error& failure) {
    return {{"ok", false}, {"error", failure.what()}};
}

void Driver::Frames(int count) {
    // Once a quit is requested no more frames are stepped or counted, so a caller may get fewer
    // than it asked for.
    for (int frame = 0; frame < count && !Process::IsQuitRequested(); ++frame, ++_frameCount) _game.Step(Game::FrameSeconds);
}

void Driver::Wait(Command& command, Reply&) { Frames(FramesIn(Command::ToNumber(command.Word("the time")))); }

void Driver::Until(Command& command, Reply& reply) {
    // Taken off the end first, or it would be read as part of the condition's value below.
    const float patience = command.Trailing("within").value_or(DefaultPatience);
    const std::string key = command.Word("the condition");
    const Condition condition(key, command.Rest("the value"));
    int frames = 0;
    // The condition is looked at before any frame is stepped, so one that holds already answers 0
    // seconds. The loop counts its own tries and not _frameCount, and so runs out of patience even
    // when a quit has stopped the frames.
    for (; !condition.Holds(); ++frames) {
        if (frames >= FramesIn(patience)) throw Failure(fmt::format("after {} s {}", patience, condition.Unmet()));
        Frames(1);
    }
    // Dividing by a whole number of frames per second avoids the error of a float frame time: at
    // 60 a second, 30 frames give exactly 0.5.
    reply["seconds"] = frames / std::round(1.0 / Game::FrameSeconds);
}

void Driver::Expect(Command& command, Reply&) {
    const std::string key = command.Word("the key");
    // Looked at once, with no frame stepped; `until` is the one that waits.
    if (const std::string unmet = Condition(key, command.Rest("the value")).Unmet(); !unmet.empty()) throw Failure(unmet);
}

void Driver::Tap(Command& command, Reply& reply) {
    // Holds the target alone. Press uses that word up, so both calls fall back to finger 0, and a
    // tap fails while that finger is down. It takes 6 frames in all.
    Command press(command.Word("the target"));
    Press(press, reply);
    Release(press, reply);
}

void Driver::Drag(Command& command, Reply& reply) {
    Command press(command.Word("the first target"));
    const std::string destination = command.Word("the second target");
    PointOf(destination);  // a bad one fails before anything is picked up
    Command move(destination);
    // Outside the try: when the press itself fails, this drag has put no finger down and there is
    // none to lift.
    Press(press, reply);
    try {
        Move(move, reply);
    } catch (const Failure&) {
        // What it was dragged to can leave the screen while the finger is down; the finger is lifted all the same.
        Command lift("");
        // The empty command stands for finger 0, the one that Press put down. Rethrowing
        // afterwards keeps the first error as the answer.
        Release(lift, reply);
        throw;
    }
    Release(move, reply);
}

void Driver::Press(Command& command, Reply&) {
    const Vec2 point = PointOf(command.Word("the target"));
    const int pointer = PointerOf(command);
    // The offset is read before the press reaches the game. When the pointer is down already,
    // emplace leaves its entry as it was and the game sees no second press.
    if (!_pointers.emplace(pointer, Finger{point, ModeProbe::Current().DragOffset(point)}).second)
        throw Failure("that pointer is down already");
    Input::PressPointer(pointer, point);
    Frames(HoldFrames);
}

void Driver::Move(Command& command, Reply&) {
    const Vec2 point = PointOf(command.Word("the target"));
    const int pointer = PointerOf(command);
    if (!_pointers.contains(pointer)) throw Failure("that pointer is not down");
    Finger& finger = _pointers.at(pointer);
    // Aims so that the carried thing, not the finger, lands on the target: with an offset of (0,
    // 80) and a target at (300, 500), the finger goes to (300, 420). The exchange also records
    // that as the start of the next move.
    const Vec2 to = point - finger.CarryOffset, from = std::exchange(finger.Point, to);
    for (int step = 1; step <= SlideFrames; ++step) {
        // Steps run from 1 to 12, so the first already moves the finger and the last lands exactly
        // on the end.
        Input::MovePointer(pointer, glm::mix(from, to, static_cast<float>(step) / SlideFrames));
        Frames(1);
    }
    Frames(HoldFrames);
}

void Driver::Release(Command& command, Reply&) {
    const int pointer = PointerOf(command);
    if (_pointers.erase(pointer) == 0) throw Failure("that pointer is not down");
    Input::ReleasePointer(pointer);
    Frames(HoldFrames);
}

void Driver::Key(Command& command, Reply&) {
    const std::string name = command.Word("the key's name");
    if (command.Either("down", "up"))
        Input::PressKey(name);
    else
        Input::ReleaseKey(name);
    Frames(1);
}

void Driver::Type(Command& command, Reply&) {
    Input::Type(command.Rest("the text"));
    Frames(1);
}

void Driver::Focus(Command& command, Reply&) {
    const bool focused = command.Either("on", "off");
    if (!focused) {
        // Input and _pointers are emptied together. An entry left here would make the next press
        // of that finger fail as being down already.
        Input::ReleaseAll();
        _pointers.clear();
    }
    World::Current().SetFocus(focused);
    Frames(1);
}

void Driver::SetHost(Command& command, Reply&) { ChangeHost(command); }

void Driver::Store(Command& command, Reply&) { StoreSaved(command); }

std::optional<Reply> Driver::RunBeforeStart(Command command) try {
    // Static, as no Driver can exist yet: its constructor already runs a frame. `host` is tried
    // when the word is not `store`, and any other command gives nullopt, not an error.
    const bool store = command.Take("store");
    if (!store && !command.Take("host")) return std::nullopt;
    Reply reply{{"ok", true}};
    store ? StoreSaved(command) : ChangeHost(command);
    if (!command.Empty()) throw Failure(fmt::format("'{}' is more than '{}' takes", command.Rest(""), store ? "store" : "host"));
    return reply;
} catch (const std::runtime_error& failure) {
    return Reply{{"ok", false}, {"error", failure.what()}};
}

void Driver::OpenForm(Command& command, Reply&) {
    constexpr int LongestLoad = 60;  // frames
    const std::string form = command.Word("the form's id or path");
    // A name that ends in `.template` is a path and has no id of its own, so it is opened and
    // looked for under Undefined; anything else must be a number.
    const bool hasRow = !form.ends_with(".template");
    const int id = hasRow ? Command::ToInteger(form) : static_cast<int>(UIFormId::Undefined);
    UIComponent* ui = GameLuncherEntry::UI;
    // The form may take some frames to appear, so an accepted request is followed by up to 60 of
    // them, stopping as soon as it is found.
    if (ui && (hasRow ? UniversalUIExtension::OpenUIForm(*ui, static_cast<UIFormId>(id)) : ui->OpenUIForm(id, form, "Default")))
        for (int frame = 0; frame < LongestLoad && !FindForm(id); ++frame) Frames(1);
    // Asks whether the form is there, not whether the request was accepted, so one that was open
    // before counts as well.
    if (!FindForm(id)) throw Failure(fmt::format("form {} did not open", form));
}

void Driver::OpenMap(Command&, Reply&) { VisitMap(); }

void Driver::LoadScene(Command& command, Reply&) {
    const std::string path = command.Rest("the scene's path");
    if (!World::Current().LoadScene(path)) throw Failure(fmt::format("the scene '{}' did not load", path));
    Frames(1);
}

void Driver::State(Command&, Reply& reply) { reply.update(WholeState()); }

void Driver::ListUi(Command& command, Reply& reply) { reply["nodes"] = DescribeUi(command.Empty() ? "" : command.Word("the form's id")); }

void Driver::Locate(Command& command, Reply& reply) {
    const Vec2 point = PointOf(command.Word("the target"));
    // Points are measured from the bottom left inside and from the top left in replies: on a
    // screen 1920 high, y 500 is answered as 1420.
    reply["point"] = {std::lround(point.x), std::lround(Screen::Size().y - point.y)};
    const Vec2 carry = ModeProbe::Current().DragOffset(point);
    // An offset has a direction and no origin, so its y just changes sign.
    reply["carry"] = {std::lround(carry.x), std::lround(-carry.y)};
}

void Driver::ReleaseMonkey(Command& command, Reply& reply) {
    // The monkey calls Run again for each of its commands while this one is still being carried
    // out. If it finds no way back, the Failure replaces the summary.
    _monkey.Play(Command::ToNumber(command.Word("the time")));
    reply.update(_monkey.Summary());
}

Texture Driver::Capture(bool withUi) {
    if (!_offscreen) _offscreen = std::make_unique<Offscreen>();
    DrawList overlay;
    if (withUi) Ui::Draw(overlay);
    return _offscreen->Capture(overlay, Screen::Width(), Screen::Height());
}

void Driver::Shot(Command& command, Reply&) {
    const std::string file = command.Rest("the file");
    SavePng(Capture(true), file);
}

void Driver::Record(Command& command, Reply&) {
    constexpr int FramesPerPicture = 3, Shrink = 2;
    constexpr float Quality = 20;  // of 100: clips are committed, and shown small and in motion
    // All the words are read before the first picture, so a bad command fails without moving the
    // game on.
    const int frames = FramesIn(Command::ToNumber(command.Word("the time")));
    const bool sceneOnly = command.Take("scene");
    const PixelRect region = sceneOnly ? RegionOf(command) : PixelRect{0, 0, Screen::Width(), Screen::Height()};
    const std::string file = command.Rest("the file");
    // The size is that of the shrunken picture, rounded down: 201 pixels give 100. At 60 frames a
    // second the clip plays 20 pictures a second, the speed at which they were taken.
    ClipWriter clip(region.Width / Shrink, region.Height / Shrink, 1 / (FramesPerPicture * Game::FrameSeconds), Quality);
    // Takes a picture and then steps, so the first shows the present moment. The time is rounded
    // up to whole pictures: 10 frames give 4 of them and step 12.
    for (int frame = 0; frame < frames; frame += FramesPerPicture) {
        // Cropped first, because the region is in full-size screen pixels.
        clip.Add(Shrunk(Cropped(Capture(!sceneOnly), region), Shrink));
        Frames(FramesPerPicture);
    }
    clip.Save(file);
}

}  // namespace rt::driver
