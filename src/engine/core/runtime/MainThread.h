#pragma once

#include <functional>

namespace rt {

class MainThread {
public:
    /// From any thread: runs the action at the start of the next frame.
    static void Post(std::function<void()> action);

private:
    friend class World;

    static void RunPosted();
    static void DropPosted();
};

}  // namespace rt
