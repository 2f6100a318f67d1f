// Apart from the tests, since the X headers define macros that clash with everything.

#include "window/WindowIcon.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zemlin {

std::optional<WindowIcon> ReadWindowIcon(const std::string& display, unsigned long window) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) {
        return std::nullopt;
    }
    constexpr long MOST_WORDS = 2 + 512 * 512;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(connection, "_NET_WM_ICON", False);
    std::optional<WindowIcon> icon;
    if (XGetWindowProperty(connection, window, property, 0, MOST_WORDS, False, XA_CARDINAL, &type, &format, &count,
                           &remaining, &data) == Success &&
        data && format == 32 && count >= 2) {
        // Xlib hands 32-bit items over as longs.
        const auto* words = reinterpret_cast<const unsigned long*>(data);
        const auto width = static_cast<int>(words[0]);
        const auto height = static_cast<int>(words[1]);
        if (width > 0 && height > 0 && count >= 2 + static_cast<unsigned long>(width) * height) {
            icon = WindowIcon{width, height, {}};
            for (unsigned long index = 0; index < static_cast<unsigned long>(width) * height; ++index) {
                icon->pixels.push_back(static_cast<std::uint32_t>(words[2 + index]));
            }
        }
    }
    if (data) {
        XFree(data);
    }
    XCloseDisplay(connection);
    return icon;
}

}  // namespace zemlin
