/*
 * Listens on a loopback port and answers one connection per prepared reply, on a thread of its
 * own. The constructor has the port before the thread starts, and Serve then accepts, reads,
 * records and answers. The list of requests is shared with the test's thread and guarded by the
 * mutex.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace rt {
namespace {

// False once the peer has closed or the read failed, which ends the loops in Serve.
bool ReadMore(int connection, std::string& text) {
    std::array<char, 4096> buffer;
    const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
    if (count > 0) text.append(buffer.data(), static_cast<size_t>(count));
    return count > 0;
}

// Without a length header the blank line ends the request. With the blank line at 100 and a length
// of 5, it takes 100 + 4 + 5 = 109 bytes.
bool IsComplete(const std::string& request) {
    constexpr std::string_view Blank = "\r\n\r\n", Length = "Content-Length: ";
    const size_t blank = request.find(Blank), length = request.find(Length);
    if (blank == std::string::npos) return false;
    return length == std::string::npos || request.size() >= blank + Blank.size() + std::stoul(request.substr(length + Length.size()));
}

}  // namespace

LoopbackServer::LoopbackServer(std::vector<Reply> replies) : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Clients that honour this variable then connect directly, even where a proxy is configured.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is still 0 at bind, so the system picks a free one, and getsockname reads it back
    // into `address`.
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 || getsockname(_listener, generic, &size) != 0)
        throw std::runtime_error("no loopback port");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this, replies = std::move(replies)] {
        for (const Reply& reply : replies) Serve(reply);
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes a blocked accept, so the remaining replies are passed over and the thread can be
    // joined. The descriptor is closed only afterwards, when the thread no longer uses it.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void LoopbackServer::Serve(const Reply& reply) {
    const int connection = accept(_listener, nullptr, nullptr);
    if (connection < 0) return;
    std::string request;
    while (!IsComplete(request) && ReadMore(connection, request)) {
    }
    {
        // Recorded before the answer, so a client that has its reply finds its request in the
        // list.
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request);
    }
    if (reply.Code == Silence) {
        while (ReadMore(connection, request)) {
        }
    } else {
        const std::string text = fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", reply.Code,
                                             reply.Body.size(), reply.Body);
        // A client that has already gone must not raise SIGPIPE, which would end the whole test
        // process.
        send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    }
    close(connection);
}

}  // namespace rt
