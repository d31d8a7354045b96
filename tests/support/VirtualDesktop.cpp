/*
 * Starts Xvfb as a child process and plays both the mouse and the window manager through one X
 * connection. The constructor waits for the server to report its display number, then connects to
 * it. Mouse input goes through XTest, while closing and minimising act on the direct children of
 * the root window. Every such action ends in Settle, so programs get time to respond before the
 * next one.
 */
#include "support/VirtualDesktop.h"

#include <fmt/core.h>

#include <csignal>
#include <thread>
#include <vector>

// Last, for the sake of its macros.
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

namespace rt {

struct VirtualDesktop::Connection {
    std::unique_ptr<Display, int (*)(Display*)> Server;

    /// The windows of programs, as a window manager sees them.
    std::vector<Window> TopWindows() const;
    /// Sends what is queued, and rests as a hand would.
    void Settle() {
        // Waits until the server has handled all requests sent so far, so the pause begins only
        // after they took effect.
        XSync(Server.get(), False);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
};

VirtualDesktop::VirtualDesktop(IVec2 size)
    : _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)}) {
    // The server writes its display number to descriptor 1, which is the output file. The newline
    // shows that the number is complete: "7" and a newline become ":7".
    if (!_server.RunsUntil([this] { return _server.Output().ends_with('\n'); })) throw std::runtime_error(_server.ErrorOutput());
    _name = fmt::format(":{}", std::stoi(_server.Output()));
    _connection = std::make_unique<Connection>(Connection{{XOpenDisplay(_name.c_str()), XCloseDisplay}});
    if (!_connection->Server) throw std::runtime_error("Can not open the display " + _name);
}

VirtualDesktop::~VirtualDesktop() {
    // Closed while the server still lives, since Xlib by default exits the whole process when it
    // loses its connection.
    _connection.reset();
    _server.Signal(SIGTERM);  // lets it remove its socket
    _server.Wait();
}

void VirtualDesktop::Move(IVec2 point) {
    XTestFakeMotionEvent(_connection->Server.get(), 0, point.x, point.y, CurrentTime);
    _connection->Settle();
}

void VirtualDesktop::Press(IVec2 point) {
    Move(point);
    XTestFakeButtonEvent(_connection->Server.get(), Button1, True, CurrentTime);
    _connection->Settle();
}

void VirtualDesktop::Release() {
    XTestFakeButtonEvent(_connection->Server.get(), Button1, False, CurrentTime);
    _connection->Settle();
}

void VirtualDesktop::Click(IVec2 point) {
    Press(point);
    Release();
}

void VirtualDesktop::Drag(IVec2 from, IVec2 to) {
    constexpr int Steps = 8;
    Press(from);
    // Multiplying before dividing keeps rounding from adding up: from 0 to 20 the points are 2, 5,
    // 7, 10 and so on, and the eighth is exactly 20.
    for (int step = 1; step <= Steps; ++step) Move(from + (to - from) * step / Steps);
    Release();
}

std::vector<Window> VirtualDesktop::Connection::TopWindows() const {
    Window root = 0, parent = 0, *windows = nullptr;
    unsigned count = 0;
    XQueryTree(Server.get(), DefaultRootWindow(Server.get()), &root, &parent, &windows, &count);
    // Copied because Xlib owns the array, which has to be released with XFree.
    std::vector<Window> result(windows, windows + count);
    XFree(windows);
    return result;
}

void VirtualDesktop::CloseWindows() {
    Display* server = _connection->Server.get();
    for (const Window window : _connection->TopWindows()) {
        // Asks the program to close its window by itself, rather than destroying it. Format 32
        // means that the data is read from the `l` member.
        XEvent request{.xclient = {.type = ClientMessage,
                                   .window = window,
                                   .message_type = XInternAtom(server, "WM_PROTOCOLS", False),
                                   .format = 32,
                                   .data = {.l = {static_cast<long>(XInternAtom(server, "WM_DELETE_WINDOW", False))}}}};
        XSendEvent(server, window, False, NoEventMask, &request);
    }
    _connection->Settle();
}

void VirtualDesktop::MinimiseWindows() {
    Display* server = _connection->Server.get();
    const Atom state = XInternAtom(server, "_NET_WM_STATE", False), hidden = XInternAtom(server, "_NET_WM_STATE_HIDDEN", False);
    for (const Window window : _connection->TopWindows()) {
        // The mark is set before the unmapping, so a program told of the unmapping can already
        // read it. Xlib takes format 32 data as an array of longs, which is what an Atom is in
        // size.
        XChangeProperty(server, window, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&hidden), 1);
        XUnmapWindow(server, window);
    }
    _connection->Settle();
}

}  // namespace rt
