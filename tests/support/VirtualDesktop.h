#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "support/ChildProcess.h"

namespace rt {

/// An X server without a monitor, and a hand on its mouse. Points are pixels from the top left.
class VirtualDesktop {
public:
    /// Throws `std::runtime_error` when the server does not start.
    explicit VirtualDesktop(IVec2 size);
    ~VirtualDesktop();

    /// The value for DISPLAY.
    const std::string& Name() const { return _name; }

    void Press(IVec2 point);
    void Release();
    void Click(IVec2 point);
    void Drag(IVec2 from, IVec2 to);
    /// Does what a window manager does when the close box is clicked.
    void CloseWindows();
    /// Does what a window manager does when the windows are minimised: marks them so, and takes them off the screen.
    void MinimiseWindows();

private:
    struct Connection;

    void Move(IVec2 point);

    ChildProcess _server;
    std::string _name;
    std::unique_ptr<Connection> _connection;
};

}  // namespace rt
