/*
 * Keeps signal handling down to one flag that the main loop polls, and restarts by replacing the
 * process image.
 */
#include "app/Process.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <system_error>

namespace rt {
namespace {

volatile std::sig_atomic_t quitRequested = 0;

}  // namespace

void Process::Prepare() {
    // Without SA_RESTART, so that a program waiting for input wakes up.
    struct sigaction request {};
    // A signal handler may do very little, so it sets the flag and leaves the shutdown to the
    // loop.
    request.sa_handler = [](int) { quitRequested = 1; };
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &request, nullptr);
}

bool Process::IsQuitRequested() { return quitRequested != 0; }

void Process::Restart(char** arguments) {
    // On success `execv` does not return, so the throw below is reached only when it failed.
    execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), arguments);
    throw std::system_error(errno, std::generic_category(), "The game can not restart");
}

}  // namespace rt
