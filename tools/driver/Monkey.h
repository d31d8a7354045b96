#pragma once

#include <random>
#include <set>
#include <string>
#include <vector>

#include "Command.h"

namespace rt::driver {

class Driver;

/// Plays at random, through the driver's own commands, and logs each of them. Every so often it calms down and
/// looks for a way back to a build screen.
class Monkey {
public:
    /// Its chance is its own, so that its logged commands, played as a script, give the same run.
    Monkey(Driver& driver, unsigned seed) : _driver(driver), _random(seed) {}

    /// Ends on a build screen, or throws a `Failure` where it finds no way back to one.
    void Play(float seconds);
    /// How long it has played, and what it came across.
    Reply Summary() const;

private:
    void Misbehave();
    void FindWayBack();
    void LetGo();

    void TapControl();
    void TapAnywhere();
    void TapTwoAtOnce();
    void DragOntoBoard();
    void DragAnywhere();
    void MoveSpareFinger();
    void ToggleKey();
    void FollowTutorial();
    void Drive();
    void Type();
    void ToggleFocus();
    void ChangeHost();
    void Idle();

    /// Each of these is a target.
    std::string AnyControl();
    std::string AnyCell();
    std::string AnyPoint();

    /// Whether the command could be carried out; its target may just have gone.
    bool Do(const std::string& command);
    float Seconds() const;
    int Below(int count) { return static_cast<int>(_random() % static_cast<unsigned>(count)); }
    template <class TList>
    auto OneOf(const TList& list) {
        return list[Below(static_cast<int>(std::size(list)))];
    }

    Driver& _driver;
    std::mt19937 _random;
    long _frames = 0;
    int _waysBack = 0;
    std::set<std::string> _heldKeys;
    std::set<std::string> _flowsSeen;
    std::set<int> _formsSeen;
};

}  // namespace rt::driver
