#pragma once

#include <functional>
#include <string>

#include "engine/net/Http.h"

namespace rt {

/// The envelope of a reply to a POST.
struct RequestCallbackData {
    std::string data;
    int code = 0;
    std::string message;
};

using NetworkCompleteCallback = std::function<void(bool result, const std::string& text)>;

/// The client of the maker's web API. Each callback runs exactly once, on the main thread, on a later frame.
struct NetworkController {
    static inline float defaultTimeout = 5;  ///< real seconds for each try
    static inline int defaultTryCount = 2;

    /// Gives the reply's body, or an empty text when every try has failed.
    static void Get(const std::string& url, std::function<void(const std::string&)> onText);
    /// Succeeds when the reply and the envelope in it both say 200.
    static void Post(const std::string& url, const std::string& postData, const HttpHeaders& headDatas,
                     NetworkCompleteCallback completeCallback);
    static constexpr auto& PostRequest = Post;

    /// A text that is no envelope gives the code 0.
    static RequestCallbackData CheckRequestData(const std::string& text);
    /// Turns \\uXXXX escapes into their characters, but for those that JSON needs escaped.
    static std::string Unescape(const std::string& text);
    /// HTTPS unless the host names its own scheme, as a server on this computer does. No host gives no URL, and a
    /// request that fails without leaving the computer.
    static std::string ApiUrl(const std::string& host, const std::string& path);
};

}  // namespace rt
