#include "engine/render/gl/Context.h"

#include <dlfcn.h>
#include <link.h>

#include <string_view>
#include <vector>

#include "engine/render/output/GraphicsError.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace rt::gl {
namespace {

/// A software rasteriser allocates and frees megabytes a frame. Handing them back to the system each time costs
/// several times what the drawing does.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int MiB = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * MiB);
    mallopt(M_MMAP_THRESHOLD, 32 * MiB);
#endif
}

/// Mesa's driver keeps a few blocks in its globals for good. Unloaded with the context, it would leave them behind as a leak.
void KeepDriverLoaded() {
    std::vector<const char*> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<const char*>*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const char* library : libraries)
        if (std::string_view(library).ends_with("_dri.so")) dlopen(library, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Video::Video(const char* driver) {
    KeepFreedMemory();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // signals are the program's business
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw GraphicsError("Can not open a display", SDL_GetError());

    // With no desktop SDL falls back on a driver that shows nothing, which would look like a hang.
    const std::string_view chosen = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (chosen == "offscreen" || chosen == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError("Can not open a display", "neither DISPLAY nor WAYLAND_DISPLAY leads to a desktop");
    }
}

Context::Context(const char* title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags | SDL_WINDOW_OPENGL));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw GraphicsError("OpenGL ES 3.0 is not available", SDL_GetError());
    KeepDriverLoaded();
}

}  // namespace rt::gl
