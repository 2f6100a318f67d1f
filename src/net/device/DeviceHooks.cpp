/*
 * Fills the hooks with functions that ask for the device's values when they are called, not at
 * installation.
 */
#include "net/device/DeviceHooks.h"

#include "engine/render/Display.h"
#include "foundation/GameHooks.h"
#include "net/device/DeviceUtility.h"
#include "net/device/IOSViewController.h"

namespace zemlin {

void InstallDeviceHooks() {
    GameHooks::isKindleDevice = &DeviceUtility::isKindleDevice;
    GameHooks::androidCutouts = [] {
        return ScreenInsets(DeviceUtility::GetAndroidTopCutout(), DeviceUtility::GetAndroidBottomCutout(),
                            Display::Height());
    };
    // Insets and height are all in points here, so they can be set against each other without
    // converting to pixels.
    GameHooks::iosInsets = [] {
        return ScreenInsets(IOSViewController::GetTopInsetInPoints(), IOSViewController::GetBottomInsetInPoints(),
                            IOSViewController::GetDeviceHeightInPoints());
    };
}

}  // namespace zemlin
