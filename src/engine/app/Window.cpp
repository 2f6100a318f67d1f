/*
 * Opens the SDL window, turns its events into input and program state, and shows the drawn frame.
 * The picture keeps the shape that the display had at construction, centred between bars if the
 * window's shape differs. Measure records the window's size, its pixel density and the picture's
 * place, which Draw and ToScreen then rely on. A window for watching skips all that and reacts
 * only to a request to quit.
 */
#include "engine/app/Window.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/app/Frame.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

constexpr float DESKTOP_SHARE = 0.92f;  ///< Leaves room for a title bar.
constexpr int SMALLEST_SIDE = 120;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string ChooseVideoDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) {
        return std::getenv("SDL_VIDEODRIVER");
    }
    if (IsSet("WAYLAND_DISPLAY")) {
        // SDL tries these in order, so Wayland's own driver is used only if X11 cannot start.
        return "x11,wayland";
    }
    if (IsSet("DISPLAY")) {
        return "x11";
    }
    throw NotSupportedError("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
}

GlWindow::Request RequestFor(const std::string& title, WindowUse use) {
    // The click that gives the window its focus also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const std::uint32_t flags = use == WindowUse::Play ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    // Hidden until the constructor has settled its size, so it does not jump on the screen.
    return {ChooseVideoDrivers(), title, Display::Width(), Display::Height(), flags | SDL_WINDOW_HIDDEN};
}

KeyboardKey KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_UP:
            return KeyboardKey::Up;
        case SDLK_DOWN:
            return KeyboardKey::Down;
        case SDLK_LEFT:
            return KeyboardKey::Left;
        case SDLK_RIGHT:
            return KeyboardKey::Right;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyboardKey::Shift;
        // The back button of a phone acts as Escape.
        case SDLK_AC_BACK:
            return KeyboardKey::Escape;
        default:
            // Up to z, SDL's codes are passed on by number, so KeyboardKey has to use the same
            // ones: a is 97 in both. Higher codes that are not listed above, such as the function
            // keys, are dropped.
            return code <= SDLK_z ? static_cast<KeyboardKey>(code) : KeyboardKey::None;
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const KeyboardKey key = KeyOf(event.keysym.sym);
    // Repeats are dropped, so a held key is pressed once.
    if (key == KeyboardKey::None || event.repeat) {
        return;
    }
    // Without the focus, as while something else covers the game, a key is not the game's. Lifts still pass, and
    // lifting a key that is not held changes nothing.
    if (event.state == SDL_PRESSED) {
        if (Frame::HasFocus()) {
            InputFeed::PressKey(key);
        }
    } else {
        InputFeed::LiftKey(key);
    }
}

void FeedButton(const SDL_MouseButtonEvent& event, Vec2 position) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_RELEASED) {
        InputFeed::Lift(position);
    } else {
        InputFeed::Press(position);
    }
}

void FeedMotion(const SDL_MouseMotionEvent& event, Vec2 position) {
    // A motion with the left button down is a drag, otherwise the pointer only hovers.
    if (event.state & SDL_BUTTON_LMASK) {
        InputFeed::Move(position);
    } else {
        InputFeed::Hover(position);
    }
}

}  // namespace

Window::Window(const std::string& title, WindowUse use)
    : _use(use), _shape(Display::Size()), _window(RequestFor(title, use)) {
    if (_use == WindowUse::Play) {
        SDL_SetWindowMinimumSize(_window.Handle(), SMALLEST_SIDE, SMALLEST_SIDE);
        SDL_StopTextInput();  // Or an input method would swallow keys.
        ShrinkToDesktop();
    }
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(_window.Handle());
    Measure();
}

void Window::SetIcon(const Image& icon) {
    if (icon.Width() == 0 || icon.Height() == 0) {
        return;
    }
    icon.LendSurface([this](SDL_Surface* surface) {
        if (surface) {
            SDL_SetWindowIcon(_window.Handle(), surface);  // SDL keeps a copy.
        }
    });
}

void Window::HandleEvents(double patience) {
    constexpr int MILLISECONDS = 1000;
    SDL_Event event;
    // Waits up to the given patience for the first event, 100 ms for 0.1, and then takes the rest
    // of the queue without waiting. A patience of 0 only polls.
    for (int any = SDL_WaitEventTimeout(&event, RoundToInt(patience * MILLISECONDS)); any;
         any = SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            Frame::RequestQuit();
        } else if (_use == WindowUse::Play) {
            Handle(event);
        }
    }
}

void Window::Draw() {
    Graphics::DrawFrame(_screen.left, _screen.bottom);
    SDL_GL_SwapWindow(_window.Handle());
}

// A shape of 1080 by 1920 on a usable desktop of 1920 by 1040 may be 957 high, so it becomes 538
// by 957. One that already fits is left alone, not enlarged. Both sides share one scale, so
// comparing heights is enough.
void Window::ShrinkToDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window.Handle()), &desktop) != 0) {
        return;
    }
    const auto room = Letterbox::Fit(_shape, desktop.w, RoundToInt(desktop.h * DESKTOP_SHARE));
    if (room.height < _shape.y) {
        SDL_SetWindowSize(_window.Handle(), room.width, room.height);
        SDL_SetWindowPosition(_window.Handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void Window::Measure() {
    if (_use == WindowUse::Watch) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.Handle(), &width, &height);
    _size = Vec2(width, height);

    // On a dense display the drawable has more pixels than the window has units. Mouse positions
    // come in units, but the picture is laid out in pixels, so the ratio is kept.
    SDL_GL_GetDrawableSize(_window.Handle(), &width, &height);
    _pixelsPerUnit = Vec2(width, height) / _size;
    _screen = Letterbox::Fit(_shape, width, height);
    Display::SetSize(_screen.width, _screen.height);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return Handle(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FeedKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return FeedButton(event.button, ToScreen(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            return FeedMotion(event.motion, ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return InputFeed::TurnWheel(event.wheel.preciseY);
        case SDL_APP_LOWMEMORY:
            return Frame::WarnOfLowMemory();
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Another display may have a different pixel density even if the window's size stays the
        // same.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            return Measure();
        case SDL_WINDOWEVENT_MINIMIZED:
            // The main loop runs no frames from here until the window is restored or maximised.
            return Frame::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Frame::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Frame::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Frame::SetFocus(false);
    }
}

// Goes from window units, with y down from the top, to picture pixels, with y up from the bottom,
// aiming at the middle of a unit. Take a window of 400 by 300 units with 800 by 600 pixels and a
// square picture, so left is 100. The point (50, 0) becomes (50.5, 299.5), doubles to (101, 599)
// and ends as (1, 599). Points on the bars fall outside the picture, with a negative x on the left
// one.
Vec2 Window::ToScreen(int x, int y) const {
    constexpr float TO_MIDDLE = 0.5f;
    return Vec2(x + TO_MIDDLE, _size.y - y - TO_MIDDLE) * _pixelsPerUnit - Vec2(_screen.left, _screen.bottom);
}

}  // namespace engine
