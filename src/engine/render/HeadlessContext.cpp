#include "engine/render/HeadlessContext.h"

#include <SDL.h>

#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

constexpr int DEPTH_BITS = 24;
constexpr int CHANNEL_BITS = 8;

SDL_Window* OpenWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHANNEL_BITS);
    }
    return SDL_CreateWindow("", 0, 0, Display::Width(), Display::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

}  // namespace

HeadlessContext::HeadlessContext() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _window = SDL_VideoInit("offscreen") == 0 ? OpenWindow() : nullptr;
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        const std::string reason = SDL_GetError();
        Close();
        throw NotSupportedError("There is no OpenGL ES 3.0 to draw with: " + reason);
    }
    Graphics::AttachContext();
}

HeadlessContext::~HeadlessContext() {
    Graphics::DetachContext();
    SDL_GL_DeleteContext(_context);
    Close();
}

void HeadlessContext::Close() {
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_VideoQuit();
}

}  // namespace engine
