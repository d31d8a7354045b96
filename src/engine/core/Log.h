#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace rt {

enum class LogLevel { Debug, Info, Warning, Error };

struct Log {
    using Sink = std::function<void(LogLevel, std::string_view message)>;

    /// Lines below this level are dropped.
    static inline LogLevel Threshold = LogLevel::Debug;

    template <class... TArgs>
    static void Debug(fmt::format_string<TArgs...> pattern, TArgs&&... args) {
        Write(LogLevel::Debug, pattern, fmt::make_format_args(args...));
    }
    template <class... TArgs>
    static void Info(fmt::format_string<TArgs...> pattern, TArgs&&... args) {
        Write(LogLevel::Info, pattern, fmt::make_format_args(args...));
    }
    template <class... TArgs>
    static void Warning(fmt::format_string<TArgs...> pattern, TArgs&&... args) {
        Write(LogLevel::Warning, pattern, fmt::make_format_args(args...));
    }
    template <class... TArgs>
    static void Error(fmt::format_string<TArgs...> pattern, TArgs&&... args) {
        Write(LogLevel::Error, pattern, fmt::make_format_args(args...));
    }

    /// Sends the lines elsewhere than to standard error, and returns where they went before.
    static Sink Redirect(Sink sink);
    /// Keeps at least the last `lines` lines that pass the threshold, wherever they are sent.
    static void KeepLast(int lines);
    /// Those lines, oldest first, each with its level and ending in a line break.
    static std::string Last();

private:
    static void Write(LogLevel level, fmt::string_view pattern, fmt::format_args args);
};

}  // namespace rt
