/*
 * Gets an OpenGL context without a screen by opening a hidden window on SDL's offscreen video
 * driver.
 */
#include "engine/render/HeadlessContext.h"

#include <SDL.h>

#include "engine/render/Display.h"

namespace engine {

HeadlessContext::HeadlessContext()
    : _window({.videoDrivers = "offscreen",
               .width = Display::Width(),
               .height = Display::Height(),
               .flags = SDL_WINDOW_HIDDEN}) {}

}  // namespace engine
