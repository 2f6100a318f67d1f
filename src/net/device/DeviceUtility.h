#pragma once

#include <optional>
#include <string>

#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The one place where the game asks the device about itself. Every call goes to the running platform's bridge, which
/// the first one installs. Main thread only: read what a worker needs before starting it.
class DeviceUtility {
public:
    using OptionalLabel = std::optional<std::string>;
    /// Gets the label of the button that was pressed. May be null.
    using PopupHandler = Callback<const std::string&>;

    /// Replaces any bridge that is installed.
    static void Init();
    static bool IsSupportedOnPlatform();

    static bool hasPhysicalBackButton();
    static bool isKindleDevice();
    static bool IsTablet();

    // Full paths of folders. The first two throw `InvalidOperationError` if the device has none.
    static std::string GetUserDataPath();
    static std::string GetCachePath();
    static std::string GetAndroidExternalSavePath();

    static std::string GetDeviceIdentifier();
    static std::string GetBundleVersion();
    static std::string GetBundleIdentifier();
    /// "en-US".
    static std::string GetLocale();
    static std::string GetUnfilteredLocale();
    /// Numbers with dots between them.
    static std::string GetOSVersion();
    static std::string GetOSIdentifier();
    static std::string GetBuildIdentifier();
    static int GetAndroidApiLevel();
    static int GetAndroidVersionCode();

    // In screen pixels.
    static int GetAndroidTopCutout();
    static int GetAndroidBottomCutout();

    static void ShowNativePopup(const std::string& title, const std::string& message, const std::string& dismissButton,
                                const PopupHandler& onDismissed);
    static void ShowNativePopup(const std::string& title, const std::string& message, const std::string& dismissButton,
                                const OptionalLabel& optionalButton1, const PopupHandler& onDismissed);
    static void ShowNativePopup(const std::string& title, const std::string& message, const std::string& dismissButton,
                                const OptionalLabel& optionalButton1, const OptionalLabel& optionalButton2,
                                const PopupHandler& onDismissed);

    static void SetDeviceClipBoard(const std::string& text);
    static void SetKeyboardReturnType(int type);
    static void DismissKeyboard();
    static bool CanWeSendUserToAppSettings();
    static void SendUserToAppSettings();

    // In megabytes; 0 if unknown.
    static int GetDeviceFreeMemory();
    static int GetCurrentMemoryUsage();
    static int GetPeakMemoryUsage();
    static int GetMemoryUsageLimit();

    // In megabytes; -1 if unknown.
    static int GetFreeDiskSpace();
    static int GetTotalDiskSpace();
    static int GetFreeSDCardSpace();
    static int GetTotalSDCardSpace();

    // In percent and degrees Celsius; -1 if unknown.
    static int GetBatteryLevel();
    static float GetBatteryTemperature();

    static bool GetIOSOtherAudioPlaying();
    static std::string GetUserLibraryPathiOS();
    static std::string GetUserDocumentsPathiOS();
    static std::string GetUserTempPathiOS();
    static std::string GetiOSBuildNumber();
    static void MakeIOSNSLog(const std::string& message);
};

}  // namespace zemlin
