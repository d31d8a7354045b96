/*
 * Forks a process whose standard streams are files in a temporary folder, and follows it by
 * polling until it has ended. Both constructors lead to Start; the one for command lines first
 * writes the file that the child opens as its input. IsRunning reaps the child, keeps its status
 * and clears the id, and Signal, RunsUntil and Wait all go through it, so that no signal goes to
 * an id already reaped.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "engine/core/files/Files.h"

namespace rt {

using namespace std::chrono_literals;

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::string& input) {
    Files::Write(_streams.Path() / "in", input);
    Start([&] {
        // execvp wants a null-terminated array of pointers, which here point into `arguments`. It
        // returns only on failure, and then the reason lands in the error file and Start ends the
        // child.
        std::vector<char*> words;
        for (std::string& argument : arguments) words.push_back(argument.data());
        words.push_back(nullptr);
        execvp(words.front(), words.data());
        perror(words.front());
    });
}

ChildProcess::ChildProcess(const std::function<void()>& work) { Start(work); }

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
}

void ChildProcess::Start(const std::function<void()>& work) {
    _id = fork();
    if (_id < 0) throw std::runtime_error("Can not start a process");
    if (_id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Nothing is truncated, so the input written beforehand survives the open. O_CLOEXEC closes
    // the first descriptors on exec, while the copies made by dup2 stay open.
    for (const auto& [stream, file] : {std::pair{STDIN_FILENO, "in"}, {STDOUT_FILENO, "out"}, {STDERR_FILENO, "err"}})
        dup2(open((_streams.Path() / file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), stream);
    [&]() noexcept { work(); }();  // an exception must not carry the copy on into the other tests
    // _exit skips the exit handlers and stream buffers copied from the parent. Work that merely
    // returns therefore counts as a failure.
    _exit(EXIT_FAILURE);
}

std::string ChildProcess::Built(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

std::chrono::duration<double> ChildProcess::ProcessorTime() const {
    // The user and system times are the 14th and 15th fields, after a name in brackets that may hold spaces.
    const std::string stat = Files::Read(fmt::format("/proc/{}/stat", _id)).value_or("");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // The text starts at field 3, so this drops fields 3 to 13 and leaves the 14th next.
    for (int skipped = 3; skipped < 14; ++skipped) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return std::chrono::duration<double>((user + system) / double(sysconf(_SC_CLK_TCK)));
}

bool ChildProcess::IsRunning() {
    // waitpid gives 0 while the child still runs; its id or an error both clear `_id`.
    if (_id != 0 && waitpid(_id, &_status, WNOHANG) != 0) _id = 0;
    return _id != 0;
}

void ChildProcess::Signal(int signal) {
    if (IsRunning()) kill(_id, signal);
}

bool ChildProcess::RunsUntil(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 10min;
    // The condition is asked once more after the end, as the child may have fulfilled it just
    // before.
    for (; !condition(); std::this_thread::sleep_for(1ms))
        if (!IsRunning() || std::chrono::steady_clock::now() > limit) return condition();
    return true;
}

int ChildProcess::Wait() {
    if (!RunsUntil([this] { return !IsRunning(); })) {
        Signal(SIGKILL);
        return Wait();
    }
    // An exit with 3 gives 3, and a death by SIGKILL gives -9.
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : -WTERMSIG(_status);
}

std::string ChildProcess::Output() const { return Files::Read(_streams.Path() / "out").value_or(""); }
std::string ChildProcess::ErrorOutput() const { return Files::Read(_streams.Path() / "err").value_or(""); }

}  // namespace rt
