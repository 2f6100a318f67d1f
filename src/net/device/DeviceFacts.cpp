/*
 * Derives the screen's density and diagonal, and the system's version number, from what the engine
 * reports.
 */
#include "net/device/DeviceFacts.h"

#include <cmath>

#include "engine/platform/SystemFacts.h"
#include "engine/render/Display.h"
#include "engine/runtime/text/Ascii.h"
#include "engine/runtime/text/Text.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

float ScreenDpi() {
    return SystemFacts::Current().DotsPerInch(Display::Width(), Display::Height());
}

float ScreenInches() {
    const float dpi = ScreenDpi();
    // At 480 dots per inch, 1080 by 1920 pixels become 2.25 by 4 inches, a diagonal of about 4.6.
    const Vec2 size = dpi > 0 ? Display::Size() / dpi : Display::Size();
    return std::hypot(size.x, size.y);
}

std::string SystemVersionNumber() {
    // Empty pieces are dropped because front() needs at least one character.
    for (const std::string& word : Text::Split(SystemFacts::Current().operatingSystem, ' ', EmptyPieces::Drop)) {
        if (IsAsciiDigit(word.front())) {
            return word;
        }
    }
    return {};
}

}  // namespace zemlin
