/*
 * Collects actions under a mutex, to be run in posting order or dropped.
 */
#include "engine/core/runtime/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace rt {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(action));
}

void MainThread::RunPosted() {
    // The lock is free again before the first action runs, so an action may call Post; what it
    // posts waits for the next RunPosted.
    for (const auto& action : TakePosted()) action();
}

void MainThread::DropPosted() { TakePosted(); }

}  // namespace rt
