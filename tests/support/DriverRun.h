#pragma once

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/ChildProcess.h"

namespace rt {

/// A script played to its end by the driver, in a process of its own, so that even a crash is only a result.
struct DriverRun {
    int Status = 0;
    std::vector<nlohmann::json> Replies;
    std::string ErrorLines;  ///< of the log

    DriverRun(std::vector<std::string> options, const std::string& script) {
        options.insert(options.begin(), ChildProcess::Built("rattletrap-drive"));
        options.emplace_back("/dev/stdin");
        ChildProcess driver(options, script);
        Status = driver.Wait();
        std::istringstream output(driver.Output()), log(driver.ErrorOutput());
        for (std::string line; std::getline(output, line);) Replies.push_back(nlohmann::json::parse(line));
        for (std::string line; std::getline(log, line);)
            if (!line.starts_with("[Info]") && !line.starts_with("[Debug]")) ErrorLines += line + '\n';
    }
};

}  // namespace rt
