#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rt {

/// A real HTTP server on a free loopback port that gives its replies in order, one a connection.
class LoopbackServer {
public:
    struct Reply {
        int Code = 200;
        std::string Body = {};
    };
    /// As a reply's code: read the request, then say nothing until the client gives up.
    static constexpr int Silence = 0;

    explicit LoopbackServer(std::vector<Reply> replies);
    ~LoopbackServer();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    /// Whole, with their headers and bodies.
    std::vector<std::string> Requests() const;

private:
    void Serve(const Reply& reply);

    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace rt
