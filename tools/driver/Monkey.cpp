/*
 * Plays the game with random commands in sprees, each followed by a search for a build screen. The
 * moves build command lines from random targets and send them through Do, which runs them on the
 * driver, counts their frames and notes the flows and forms that are seen. Those frames are the
 * clock that Play and FindWayBack measure by. Moves may fail, since what they aim at can be gone,
 * and most of them ignore it.
 */
#include "Monkey.h"

#include <nlohmann/json.hpp>

#include "Driver.h"
#include "GameState.h"
#include "ModeProbe.h"
#include "Targets.h"
#include "app/Process.h"
#include "engine/core/Log.h"
#include "engine/core/runtime/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/UIFormId.h"

namespace rt::driver {
namespace {

constexpr int LongestSpree = 90;  ///< seconds between two searches for the way back
constexpr float Patience = 600;   ///< seconds that one search may take
constexpr int LongestDrive = 25;  ///< seconds
constexpr int LargestBoard = 10;  ///< cells each way
// Fingers 0 and 1 belong to the taps, drags and double presses, which would fail if one of them
// were left down.
constexpr int SpareFinger = 2;    ///< stays down while the others do their work

bool IsOnBuildScreen() {
    // The build form can be open beneath a splash or an ad, so these are ruled out first.
    if (StateMember("splash") == true || StateMember("ad") == true) return false;
    for (const UIFormId id : {UIFormId::BuildForm, UIFormId::CombatBuildForm})
        if (const Node* form = FindForm(static_cast<int>(id)); form && !ReachableControls(form).empty()) return true;
    return false;
}

/// In pixels from the top left.
std::optional<Vec2> TutorialFingertip() {
    Node* guide = FindForm(static_cast<int>(UIFormId::GuideForm));
    const Node* hand = guide ? guide->FindDeep("Hand") : nullptr;
    const RectTransform* frame = hand && hand->IsActive() ? hand->Get<RectTransform>() : nullptr;
    if (!frame) return std::nullopt;
    // The pivot is a fraction of the frame: with a left edge at 100, a width of 40 and a pivot of
    // 0.5, the tip is at 120.
    const Vec2 tip = frame->ScreenRect().Min + frame->ScreenRect().Size() * frame->Pivot();
    return Vec2(tip.x, Screen::Size().y - tip.y);
}

}  // namespace

void Monkey::Play(float seconds) {
    // The clock runs on from one call to the next, so the end is set from its present reading.
    const float end = Seconds() + seconds;
    do {
        // A spree lasts 1 to 90 seconds, cut short at the end. The search that follows it is not
        // cut, so play can run over the time asked for.
        const float spreeEnd = std::min(end, Seconds() + static_cast<float>(1 + Below(LongestSpree)));
        while (Seconds() < spreeEnd) Misbehave();
        FindWayBack();
    } while (Seconds() < end);
}

Reply Monkey::Summary() const {
    return {{"seconds", std::lround(Seconds())}, {"waysBack", _waysBack}, {"flows", _flowsSeen}, {"forms", _formsSeen}};
}

void Monkey::Misbehave() {
    static constexpr std::pair<void (Monkey::*)(), int> Odds[] = {
        {&Monkey::TapControl, 36},    {&Monkey::TapAnywhere, 4},     {&Monkey::TapTwoAtOnce, 8}, {&Monkey::DragOntoBoard, 12},
        {&Monkey::DragAnywhere, 4},   {&Monkey::MoveSpareFinger, 6}, {&Monkey::ToggleKey, 10},   {&Monkey::Drive, 4},
        {&Monkey::Type, 1},           {&Monkey::ToggleFocus, 3},     {&Monkey::ChangeHost, 3},   {&Monkey::Idle, 6},
        {&Monkey::FollowTutorial, 3},
    };
    // The odds add up to 100, so every roll finds a move; with a smaller sum some would do
    // nothing. A roll of 45 drops to 9, to 5 and then to -3, which picks TapTwoAtOnce.
    int roll = Below(100);
    for (const auto& [move, percent] : Odds)
        if ((roll -= percent) < 0) return (this->*move)();
}

void Monkey::FindWayBack() {
    LetGo();
    for (const float start = Seconds(); !IsOnBuildScreen();) {
        if (Seconds() - start > Patience)
            throw Failure(fmt::format("after {:.0f} s there is no way back to a build screen from {}", start, WholeState().dump()));
        // Goes on at random, but with fewer kinds of moves than a spree: a control each time, the
        // tutorial one time in four, then a drive one time in four or else a pause.
        TapControl();
        if (Below(4) == 0) FollowTutorial();
        Below(4) == 0 ? Drive() : Idle();
    }
    ++_waysBack;
}

void Monkey::LetGo() {
    // Fails when the finger is not down, which does not matter here.
    Do(fmt::format("release {}", SpareFinger));
    // The exchange empties the set and leaves the loop a copy of its own to walk.
    for (const std::string& key : std::exchange(_heldKeys, {})) Do(fmt::format("key {} up", key));
    Do("focus on");
}

void Monkey::TapControl() { Do("tap " + AnyControl()); }

void Monkey::TapAnywhere() { Do("tap " + (Below(2) == 0 ? AnyCell() : AnyPoint())); }

void Monkey::TapTwoAtOnce() {
    Do(fmt::format("press {} 0", AnyControl()));
    Do(fmt::format("press {} 1", AnyControl()));
    Do("release 0");
    Do("release 1");
}

void Monkey::DragOntoBoard() {
    // Drawn in a statement of its own: the order in which arguments are evaluated is not fixed,
    // and the same seed must give the same commands.
    const std::string from = Below(4) == 0 ? AnyCell() : AnyControl();
    Do(fmt::format("drag {} {}", from, AnyCell()));
}

void Monkey::DragAnywhere() {
    const std::string from = Below(4) == 0 ? AnyCell() : AnyPoint();
    Do(fmt::format("drag {} {}", from, AnyPoint()));
}

void Monkey::MoveSpareFinger() {
    // If the finger is not down, the release fails and the move goes on to press it.
    if (Below(2) == 0 && Do(fmt::format("release {}", SpareFinger))) return;
    // Fails if the finger is still down from before; the move below then slides it from where it
    // is.
    Do(fmt::format("press {} {}", Below(3) == 0 ? AnyCell() : AnyControl(), SpareFinger));
    if (Below(2) == 0) Do(fmt::format("move {} {}", AnyCell(), SpareFinger));
}

void Monkey::ToggleKey() {
    static constexpr const char* Keys[] = {"Space", "Return", "Escape", "Backspace", "Left", "Right", "X", "1", "2", "3"};
    const std::string key = OneOf(Keys);
    // A key that was left down is just let go. Any other is pressed, and one time in four it stays
    // down and is remembered for a later toggle or for LetGo.
    if (!_heldKeys.erase(key)) {
        Do(fmt::format("key {} down", key));
        if (Below(4) == 0) return void(_heldKeys.insert(key));
    }
    Do(fmt::format("key {} up", key));
}

/// Watches the tutorial's finger for a while, and copies it between the two ends of its way, in either direction.
void Monkey::FollowTutorial() {
    constexpr int Glances = 20;
    constexpr float ShortestDrag = 20;  // pixels
    std::vector<Vec2> way;
    for (int glance = 0; glance < Glances; ++glance) {
        const std::optional<Vec2> tip = TutorialFingertip();
        if (!tip) break;
        way.push_back(*tip);
        Do("wait 0.1");
    }
    if (way.empty()) return Idle();
    const auto farthestFrom = [&](Vec2 from) { return std::ranges::max(way, {}, [&](Vec2 point) { return glm::distance(from, point); }); };
    // The point farthest from any point on a straight way is one of its ends, and the farthest
    // from that is the other. On a way from 0 to 100, starting at 30 gives a drag from 100 to 0,
    // and starting at 70 one from 0 to 100.
    const Vec2 from = farthestFrom(OneOf(way)), to = farthestFrom(from);
    if (glm::distance(from, to) < ShortestDrag)
        Do(fmt::format("tap {},{}", to.x, to.y));
    else
        Do(fmt::format("drag {},{} {},{}", from.x, from.y, to.x, to.y));
}

/// Without this, few matches would ever come to their end.
void Monkey::Drive() {
    // Without cars there is no match to drive in, and the keys would be held for up to 25 seconds
    // to no end.
    if (ModeProbe::Current().Cars().empty()) return Idle();
    for (const char* key : {"Space", "Right"}) Do(fmt::format("key {} down", key));
    Do(fmt::format("wait {}", 1 + Below(LongestDrive)));
    for (const char* key : {"Space", "Right"}) Do(fmt::format("key {} up", key));
}

void Monkey::Type() {
    static constexpr const char* Texts[] = {"7", "-1", "99999999999", "<b>{0}%s\"\\", "Ёж 车"};
    Do(fmt::format("type {}", OneOf(Texts)));
}

void Monkey::ToggleFocus() {
    Do("focus off");
    // Losing the focus has released the keys in Input, so none is held any more.
    _heldKeys.clear();
    if (Below(2) == 0) Idle();
    Do("focus on");
}

void Monkey::ChangeHost() {
    // Repeated entries are weights: `ad watch` and `online true` each come up two times in nine.
    static constexpr const char* Changes[] = {"ad manual", "ad watch",    "ad watch",    "ad skip",     "ad no-fill",
                                              "ad fail",   "online true", "online true", "online false"};
    Do(fmt::format("host {}", OneOf(Changes)));
}

// From 0.1 to 2 seconds, in tenths.
void Monkey::Idle() { Do(fmt::format("wait {}", (1 + Below(20)) / 10.0)); }

std::string Monkey::AnyControl() {
    const std::vector<std::string> controls = ReachableControls();
    return controls.empty() ? AnyPoint() : OneOf(controls);
}

/// Mostly a cell of the car or one beside it, where a piece can join.
std::string Monkey::AnyCell() {
    const std::vector<ModeProbe::Piece> pieces = ModeProbe::Current().Grid();
    if (pieces.empty() || Below(4) == 0) {
        const int column = Below(LargestBoard);
        return fmt::format("cell:{},{}", column, Below(LargestBoard));
    }
    const ModeProbe::Piece piece = OneOf(pieces);
    // One of the nine cells around and including the piece. It may lie off the board, as column 0
    // can give -1; the command then has to cope with that or fail.
    const int column = piece.Column + Below(3) - 1;
    return fmt::format("cell:{},{}", column, piece.Row + Below(3) - 1);
}

std::string Monkey::AnyPoint() {
    const int x = Below(Screen::Width());
    return fmt::format("{},{}", x, Below(Screen::Height()));
}

bool Monkey::Do(const std::string& command) {
    // After a quit the driver steps no frames, so the monkey's clock would stand still and the
    // loops that wait on it would not end.
    if (Process::IsQuitRequested()) throw Failure("the monkey was stopped");
    Log::Info("Monkey: {}", command);
    const long before = _driver.FrameCount();
    const bool done = _driver.Run(Command(command))["ok"];
    // Counts the frames that were really stepped, including those of a command that failed
    // halfway.
    _frames += _driver.FrameCount() - before;
    if (const std::string flow = ModeProbe::Current().Flow(); !flow.empty()) _flowsSeen.insert(flow);
    for (const int form : StateMember("forms")) _formsSeen.insert(form);
    return done;
}

float Monkey::Seconds() const { return static_cast<float>(_frames) * Game::FrameSeconds; }

}  // namespace rt::driver
