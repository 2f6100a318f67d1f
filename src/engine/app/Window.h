#pragma once

#include <string>

#include "engine/app/Letterbox.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Image.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

enum class WindowUse {
    Play,   ///< It can be resized, and it passes on the mouse, the keys, focus and minimising.
    Watch,  ///< Nothing done to it reaches the game, except closing it.
};

/// The desktop's stand-in for a phone's screen. It opens at `Display`'s size, or smaller if the desktop is, and keeps
/// that shape between black bars. `Display` follows it, in real pixels.
class Window {
public:
    /// Throws a `NotSupportedError` fit to show to the user.
    Window(const std::string& title, WindowUse use);

    /// What the desktop shows for the window in its title bar and task list. An empty image leaves the desktop's own.
    void SetIcon(const Image& icon);

    /// Passes what has happened on to `InputFeed` and `Frame`. If nothing has, waits up to that long for it.
    void HandleEvents(double patience = 0);
    void Draw();

private:
    void ShrinkToDesktop();
    void Measure();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    /// From the window's units, which start at its top left and may be larger than pixels.
    Vec2 ToScreen(int x, int y) const;

    WindowUse _use;
    Vec2 _shape;
    GlWindow _window;
    Letterbox _screen;
    Vec2 _size;  ///< In its own units.
    Vec2 _pixelsPerUnit{1};
};

}  // namespace engine
