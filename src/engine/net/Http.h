#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

enum class HttpMethod { Get, Post };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    HttpHeaders Headers = {};
    std::string Body = {};
    float TimeoutSeconds = 30;  ///< real time, for the whole exchange
};

struct HttpResponse {
    int Code = 0;  ///< 0 when no complete reply arrived
    std::string Body;
    std::string Error;  ///< why the code is 0
};

/// HTTP and HTTPS, with certificates checked against the system's authorities. Main thread only; nothing blocks.
struct Http {
    using Completion = std::function<void(const HttpResponse&)>;

    /// The completion runs exactly once, from a later Update, unless CancelAll comes first.
    static void Send(const HttpRequest& request, Completion completion);
    /// Moves the transfers along; once a frame.
    static void Update();
    static void CancelAll();

    /// Percent-encodes a text for use as one segment of a URL.
    static std::string Escape(const std::string& text);
};

}  // namespace rt
