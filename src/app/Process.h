#pragma once

namespace rt {

/// What every program that runs the game arranges with the operating system.
struct Process {
    /// Call it first. From then on SIGINT and SIGTERM only ask the program to quit.
    static void Prepare();
    static bool IsQuitRequested();
    /// Becomes a fresh run of this program. Throws `std::system_error` if it cannot.
    [[noreturn]] static void Restart(char** arguments);
};

}  // namespace rt
