#pragma once

#include <thread>

namespace rt {

/// Real services call back from threads of their own, and so do the stand-ins. The frame waits for the call, which
/// keeps it in step with the game's clock and makes every run the same.
template <class Work>
void OnServiceThread(Work&& work) {
    std::thread(std::forward<Work>(work)).join();
}

}  // namespace rt
