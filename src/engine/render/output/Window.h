#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/output/DrawList.h"

namespace rt {

/// The game's resizable portrait window. There can be one at a time.
class Window {
public:
    /// What has happened to the window itself.
    struct Events {
        bool CloseRequested = false;
        std::optional<bool> Focus;  ///< its latest change
    };

    /// `size` is in the desktop's points; without one the window is a phone that fits the display.
    /// Throws `GraphicsError` where there is no display or no OpenGL.
    explicit Window(const std::string& title, std::optional<IVec2> size = {});
    ~Window();

    /// Shows a picture, the bytes of an .svg or .png file, as the window's icon on desktops that show one.
    void SetIcon(const std::string& pictureBytes);

    /// Hands mouse, touch and keyboard to the input layer.
    Events PumpEvents();
    /// The game's screen in pixels: the window without its letterbox.
    Vec2 ScreenSize() const;

    /// Neither minimised nor hidden. Nothing need be drawn for a window that is not.
    bool IsShown() const;
    /// Shows the view of all cameras with the overlay on top. While minimised it draws nothing, and returns at once.
    void Present(const DrawList& overlay);

    /// The part of a window of this many pixels that the game uses: no wider than a tablet, no narrower than a phone.
    static PixelRect Letterbox(int width, int height);

private:
    struct Device;
    std::unique_ptr<Device> _device;
};

}  // namespace rt
