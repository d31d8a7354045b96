#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/files/TemporaryFolder.h"

namespace rt {

/// Another process, which ends with this object at the latest. What it prints goes to files, so that it never blocks.
class ChildProcess {
public:
    /// Runs a command line; `input` is all of its standard input.
    explicit ChildProcess(std::vector<std::string> arguments, const std::string& input = "");
    /// Runs a function in a copy of this process.
    explicit ChildProcess(const std::function<void()>& work);
    ~ChildProcess();

    /// The path of one of our programs, which are built beside the tests.
    static std::string Built(const std::string& program);

    bool IsRunning();
    /// The processor time that all its threads have taken so far.
    std::chrono::duration<double> ProcessorTime() const;
    void Signal(int signal);
    /// Waits for the end, and returns the exit status, or minus the signal that ended it.
    int Wait();
    /// Waits while it runs until the condition holds. The limit is so far off that only a hang reaches it.
    bool RunsUntil(const std::function<bool()>& condition);

    std::string Output() const;
    std::string ErrorOutput() const;

private:
    void Start(const std::function<void()>& work);

    TemporaryFolder _streams;
    pid_t _id = 0;  ///< 0 once it has ended
    int _status = 0;
};

}  // namespace rt
