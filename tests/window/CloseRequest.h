#pragma once

#include <string>

namespace zemlin {

/// Asks a window to close, as a window manager does when its close button is pressed. False if the display would
/// not open.
bool AskToClose(const std::string& display, unsigned long window);

}  // namespace zemlin
