/*
 * Opens an SDL window with an OpenGL ES context and tells `Graphics` when that context comes and
 * goes. A constructor that throws gets no destructor call, so a failure after video has started
 * goes through `Close` too.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

#include "engine/render/Graphics.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

constexpr int DEPTH_BITS = 24;
constexpr int CHANNEL_BITS = 8;

SDL_Window* OpenWindow(const GlWindow::Request& request) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHANNEL_BITS);
    }
    return SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, request.width,
                            request.height, request.flags | SDL_WINDOW_OPENGL);
}

}  // namespace

GlWindow::GlWindow(const Request& request) {
    // Without this hint SDL turns interrupt and terminate signals into quit events. It has to be
    // set before video starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, request.videoDrivers.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw NotSupportedError(std::string("The display can't be opened: ") + SDL_GetError());
    }
    _window = OpenWindow(request);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        // Copied before `Close`, whose SDL calls may replace the message.
        const std::string reason = SDL_GetError();
        Close();
        throw NotSupportedError("There is no OpenGL ES 3.0 to draw with: " + reason);
    }
    Graphics::AttachContext();
}

GlWindow::~GlWindow() {
    // `Graphics` lets go first, while the context still exists; then the context goes, and its
    // window last.
    Graphics::DetachContext();
    SDL_GL_DeleteContext(_context);
    Close();
}

void GlWindow::Close() {
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine

#if __has_feature(address_sanitizer)

// The GL libraries keep a little memory for good. Once they are unloaded nothing points to it, and the leak check would
// fail every program that has drawn.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
