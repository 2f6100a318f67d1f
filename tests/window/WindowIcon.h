#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zemlin {

/// The first picture of a window's icon property, as a task list reads it: ARGB words from the top row down.
struct WindowIcon {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// None if the display would not open or the window has no icon.
std::optional<WindowIcon> ReadWindowIcon(const std::string& display, unsigned long window);

}  // namespace zemlin
