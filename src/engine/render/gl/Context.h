#pragma once

#include <SDL.h>

#include <memory>

namespace rt::gl {

/// SDL's video subsystem, for as long as this lives.
class Video {
public:
    /// `driver` is SDL's name for one, or null for the desktop's. Throws `GraphicsError`.
    explicit Video(const char* driver);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// A window with a current OpenGL ES 3.0 context. Needs a living `Video`.
class Context {
public:
    /// Throws `GraphicsError`.
    Context(const char* title, int width, int height, Uint32 flags);

    SDL_Window* Window() const { return _window.get(); }

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace rt::gl
