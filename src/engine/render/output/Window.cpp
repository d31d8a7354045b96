/*
 * Opens the window and runs its cycle of events and frames. Pumping events measures the window
 * anew, and the viewport found then serves event translation, the reported screen size and drawing
 * until the next pump. Presenting swaps in the frame drawn by the call before and then draws the
 * new one, so a picture shows one call late.
 */
#include "engine/render/output/Window.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/input/SdlInput.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Renderer.h"

namespace rt {
namespace {

// Width over height.
constexpr float WidestAspect = 3.f / 4, PhoneAspect = 9.f / 16, NarrowestAspect = 9.f / 22;
constexpr int SmallestWidth = 180, SmallestHeight = 320, PreferredHeight = 960;
constexpr float ShareOfDesktop = 0.9f;  ///< leaves room for the title bar

// A desktop 1200 high would allow 1080, which is capped at 960 and gives 540 by 960. An unknown
// desktop gives the same.
IVec2 PhoneThatFits() {
    SDL_Rect desktop{};
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const int height = known ? std::clamp(int(float(desktop.h) * ShareOfDesktop), SmallestHeight, PreferredHeight) : PreferredHeight;
    return {int(float(height) * PhoneAspect), height};
}

}  // namespace

struct Window::Device {
    Device(const std::string& title, std::optional<IVec2> size)
        : FirstSize(size ? *size : PhoneThatFits()),
          Context(title.c_str(), FirstSize.x, FirstSize.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {}

    // The order of these members matters: SDL's video must be up before `FirstSize` asks for the
    // desktop, and the size known before `Context` opens the window.
    gl::Video Video{nullptr};
    IVec2 FirstSize;
    gl::Context Context;
    gl::Renderer Renderer;

    IVec2 Points{1}, Pixels{1};
    PixelRect Viewport;
    bool FrameDrawn = false;  ///< and not yet shown

    // On a dense display a window has more pixels than points, so both are kept; the letterbox is
    // worked out in pixels.
    void Measure() {
        SDL_GetWindowSize(Context.Window(), &Points.x, &Points.y);
        SDL_GL_GetDrawableSize(Context.Window(), &Pixels.x, &Pixels.y);
        Viewport = Letterbox(Pixels.x, Pixels.y);
    }
};

Window::Window(const std::string& title, std::optional<IVec2> size) : _device(std::make_unique<Device>(title, size)) {
    SDL_SetWindowMinimumSize(_device->Context.Window(), SmallestWidth, SmallestHeight);
    constexpr int TearWhenLate = -1, AlwaysWait = 1;
    // Not every driver accepts the first mode; a result other than 0 means it was refused.
    if (SDL_GL_SetSwapInterval(TearWhenLate) != 0) SDL_GL_SetSwapInterval(AlwaysWait);
    // Gives `ScreenSize` a true answer before the first `PumpEvents`.
    _device->Measure();
}

Window::~Window() = default;

void Window::SetIcon(const std::string& pictureBytes) {
    // The final 1 has SDL close the reader, even when loading fails.
    SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(pictureBytes.data(), int(pictureBytes.size())), 1);
    if (!icon) return Log::Warning("The window's icon is no picture: {}", IMG_GetError());
    SDL_SetWindowIcon(_device->Context.Window(), icon);
    SDL_FreeSurface(icon);
}

Window::Events Window::PumpEvents() {
    SDL_PumpEvents();
    _device->Measure();
    const SdlViewport viewport{_device->Points, _device->Pixels, {_device->Viewport.X, _device->Viewport.Y}};

    Events events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (TranslateSdlEvent(event, viewport)) continue;
        if (event.type == SDL_QUIT) events.CloseRequested = true;
        if (event.type != SDL_WINDOWEVENT) continue;
        // Later events overwrite earlier ones: focus lost and regained within one pump leaves
        // true.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.Focus = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.Focus = false;
    }
    return events;
}

Vec2 Window::ScreenSize() const { return {_device->Viewport.Width, _device->Viewport.Height}; }

bool Window::IsShown() const { return (SDL_GetWindowFlags(_device->Context.Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0; }

void Window::Present(const DrawList& overlay) {
    if (!IsShown()) return;
    // The last frame's pixels were finished while this frame's logic ran: it is shown now, and this one next time.
    if (std::exchange(_device->FrameDrawn, true)) SDL_GL_SwapWindow(_device->Context.Window());
    _device->Renderer.Draw(overlay, _device->Viewport);
}

// At most one side is cut, as the narrowest shape lies below the widest: 1000 by 1000 becomes 750
// by 1000, starting at x 125. The lower limit of 1 keeps a window without area from yielding an
// empty viewport.
PixelRect Window::Letterbox(int width, int height) {
    const int usedWidth = std::max(1, std::min(width, int(float(height) * WidestAspect)));
    const int usedHeight = std::max(1, std::min(height, int(float(width) / NarrowestAspect)));
    return {(width - usedWidth) / 2, (height - usedHeight) / 2, usedWidth, usedHeight};
}

}  // namespace rt
