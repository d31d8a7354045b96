/*
 * Checks when and how often timer tasks run. Each task adds its letter to `ran`, so the finished
 * string shows both the order and the number of runs.
 */
#include "engine/core/runtime/Time.h"
#include "sdk/time/Timer.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

class TimerTest : public EngineTest {
protected:
    TimerAction Note(char name) {
        return [this, name] { ran += name; };
    }

    std::string ran;
};

TEST_F(TimerTest, TasksRunAsOftenAsAskedInGameTime) {
    EXPECT_EQ(Timer::SetTimeout(0.5f, Note('t')), 1001);
    // The immediate run counts towards the limit: 'o' is used up at once and '2' has one run left.
    // With time stopped nothing else runs. In the next 3.2 s come 't' at 0.5 s, '2' at 1 s, and
    // 'e' at 1, 2 and 3 s.
    Timer::SetInterval(1, Note('o'), true, 1);
    Timer::SetInterval(1, Note('2'), true, 2);
    const TimerAction endless = Note('e');
    Timer::SetInterval(1, endless, false, Timer::Forever);
    Time::Scale = 0;
    Seconds(5);
    EXPECT_EQ(ran, "o2");
    Time::Scale = 1;
    Seconds(3.2f);
    Timer::ClearTimer(endless);
    Seconds(2);
    EXPECT_EQ(ran, "o2t2eee");
}

TEST_F(TimerTest, ACallbackMayClearAndAddTasksWithoutAnotherBeingSkipped) {
    const TimerAction doomed = Note('x');
    const int tag = Timer::SetInterval(
        0,
        [&] {
            // The tag is captured by reference and is set by now, because without an immediate run
            // the callback waits for a later frame.
            Timer::ClearTimer(tag);
            Timer::ClearTimer(doomed);
            Timer::SetTimeout(0, Note('c'));
            ran += 'a';
        },
        false, Timer::Forever);
    Timer::SetTimeout(0, Note('b'));
    Timer::SetTimeout(0, doomed);
    Frames(3);
    EXPECT_EQ(ran, "abc");
}

TEST_F(TimerTest, AnImmediateRunThatSchedulesAnotherTaskStillReturnsItsOwnTag) {
    const int tag = Timer::SetInterval(
        7, [&] { Timer::SetTimeout(1, Note('n')); }, true, 2);
    // The nested task takes a tag of its own during the call, so the returned tag must still lead
    // to the timer of 7 s.
    EXPECT_EQ(Timer::GetTimer(tag)->life, 7);
}

TEST_F(TimerTest, ALateCallRunsOnceAPassEvenWhenItAsksForItselfAgain) {
    TimerAction again;
    again = [&] {
        ran += 'l';
        Timer::CallerLate(again);
    };
    // Asked for twice but run once in the pass. The request made while running waits for the next
    // pass, so three frames give three letters.
    Timer::CallerLate(again);
    Timer::CallerLate(again);
    Frames(3);
    EXPECT_EQ(ran, "lll");
}

}  // namespace
}  // namespace rt
