/*
 * Answers questions about the notch by matching the display's pixel size against a small table.
 * The three getters share that one lookup and differ only in the field they return.
 */
#include "net/device/IOSViewController.h"

#include "engine/render/Display.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

namespace {

struct NotchedScreen {
    int pixelsWide = 0;
    int pixelsHigh = 0;
    int topInset = 0;
    int bottomInset = 0;
    int pointsHigh = 0;
};

constexpr NotchedScreen NOTCHED_SCREENS[] = {
    {1125, 2436, 44, 34, 812},
    {1242, 2688, 44, 34, 896},
};

NotchedScreen ThisScreen() {
    for (const NotchedScreen& screen : NOTCHED_SCREENS) {
        // Width and height must both match: 1125 by 2436 gives insets of 44 and 34 and a height of
        // 812, while 1125 by 2400 falls through to the zeros.
        if (screen.pixelsWide == Display::Width() && screen.pixelsHigh == Display::Height()) {
            return screen;
        }
    }
    return {};
}

}  // namespace

int IOSViewController::GetTopInsetInPoints() {
    return ThisScreen().topInset;
}

int IOSViewController::GetBottomInsetInPoints() {
    return ThisScreen().bottomInset;
}

int IOSViewController::GetDeviceHeightInPoints() {
    return ThisScreen().pointsHigh;
}

}  // namespace zemlin
