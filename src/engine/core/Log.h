#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace rt {

enum class LogLevel { Debug, Info, Warning, Error };

/// The one log, on standard error. Any thread may write to it.
struct Log {
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Lines below this level are dropped.
    static void SetFilter(LogLevel lowest);
    /// Sends the lines elsewhere (an empty sink is standard error) and returns the sink that had them.
    static Sink Redirect(Sink sink);
    /// How many errors this process has logged.
    static int ErrorCount();

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace rt
