/*
 * Keeps scheduled tasks in one shared list and runs the due ones each frame from a Timer component
 * that Schedule creates on demand. Tags are handed out in rising order and the list is sorted by
 * them, so older tasks run first. OnDestroy resets the shared state, and the next task scheduled
 * makes a new runner.
 */
#include "sdk/time/Timer.h"

#include <algorithm>
#include <vector>

#include "engine/core/runtime/Time.h"
#include "engine/scene/Node.h"

namespace rt {
namespace {

using TimerTask = Timer::TimerTask;

struct Scheduled : TimerTask {
    bool isLate = false;  ///< asked for through CallerLate
    int firstPass = 0;
};

struct State {
    std::vector<Scheduled> m_activeTaskCls;  ///< by rising tag; its spare capacity is the pool
    int m_tagCount = 1000;
    int pass = 0;  ///< the one running, or the last
    Handle<Timer> runner;
} state;

void Schedule(Scheduled task) {
    if (!state.runner) state.runner = &Node::Create("TimerNode").Add<Timer>();
    auto& tasks = state.m_activeTaskCls;
    // A search is needed, not a push to the back: an immediate first run may itself schedule tag
    // 1002 before its own task, 1001, is inserted.
    tasks.insert(std::ranges::upper_bound(tasks, task.tag, {}, &TimerTask::tag), std::move(task));
}

TimerTask NewTask(float interval, TimerAction func, int times) {
    TimerTask task{.tag = ++state.m_tagCount, .life = interval, .count = times, .func = std::move(func)};
    task.Reset();
    return task;
}

// Returns a copy, so changing it does not affect the scheduled task.
std::optional<TimerTask> FindTask(auto matches) {
    const auto task = std::ranges::find_if(state.m_activeTaskCls, matches);
    return task == state.m_activeTaskCls.end() ? std::nullopt : std::optional<TimerTask>(*task);
}

}  // namespace

void TimerTask::Reset() { expirationTime = Time::Now() + life; }

int Timer::SetInterval(float interval, TimerAction func, bool immediate, int times) {
    TimerTask task = NewTask(interval, std::move(func), times);
    if (immediate) {
        task.func();
        // With times at 1 the immediate run was the last, and the returned tag matches no task.
        // With Forever the count goes from 0 to -1 and the task is scheduled.
        if (--task.count == 0) return task.tag;
    }
    Schedule({task});
    return task.tag;
}

int Timer::SetTimeout(float delay, TimerAction func) { return SetInterval(delay, std::move(func), false, 1); }

void Timer::CallerLate(const TimerAction& func) {
    // A new task has the highest tag and no delay, so a pass under way would still reach it;
    // firstPass holds it back until the next one. An ordinary task with the same callback does not
    // block the request.
    if (!FindTask([&](const Scheduled& task) { return task.isLate && task.func == func; }))
        Schedule({NewTask(0, func, 1), true, state.pass + 1});
}

std::optional<TimerTask> Timer::GetTimer(int tag) {
    return FindTask([&](const TimerTask& task) { return task.tag == tag; });
}

std::optional<TimerTask> Timer::GetTimer(const TimerAction& func) {
    return FindTask([&](const TimerTask& task) { return task.func == func; });
}

void Timer::ClearTimer(int tag) {
    std::erase_if(state.m_activeTaskCls, [&](const TimerTask& task) { return task.tag == tag; });
}

void Timer::ClearTimer(const TimerAction& func) {
    std::erase_if(state.m_activeTaskCls, [&](const TimerTask& task) { return task.func == func; });
}

void Timer::ClearTimer(const Component& target) {
    // Tasks made from lambdas or plain functions carry no target type and stay.
    std::erase_if(state.m_activeTaskCls, [&](const TimerTask& task) { return task.func.Targets(typeid(target)); });
}

void Timer::ClearTimers() { state.m_activeTaskCls.clear(); }

// Walks by tag, not by position: a callback may change the list in any way.
void Timer::OnUpdate() {
    const double now = Time::Now();
    ++state.pass;
    auto& tasks = state.m_activeTaskCls;
    for (int lastTag = 0;;) {
        const auto task = std::ranges::upper_bound(tasks, lastTag, {}, &TimerTask::tag);
        if (task == tasks.end()) return;
        lastTag = task->tag;
        if (now < task->expirationTime || state.pass < task->firstPass) continue;

        // The callback is copied and the task updated or erased before the call, because the
        // callback may change the list and leave the iterator invalid.
        const TimerAction func = task->func;
        // The next run is timed from now and not from the missed moment, so a long frame causes
        // one run, not several.
        task->Reset();
        // A count of 1 marks the last run. One that starts at 0 goes down from there and does not
        // meet 1.
        if (task->count-- == 1) tasks.erase(task);
        func();
    }
}

void Timer::OnDestroy() { state = {}; }

}  // namespace rt
