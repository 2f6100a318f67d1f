/*
 * Defines the contract between DeviceUtility and the platforms: one pure virtual method per
 * question, plus the popup data passed through it. DeviceUtility holds a single implementation and
 * calls it through this interface, so a new question needs a method here, a forwarding method
 * there and an override in both bridges. Questions that a platform can't answer still need an
 * override, which returns the agreed value for unknown.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A message box of the operating system.
struct NativePopup {
    // DeviceUtility fills this struct by position, so a change in the order of the fields must be
    // repeated there.
    std::string title;
    std::string message;
    std::string dismissButton;
    // No value means no such button, which differs from a button with an empty label.
    std::optional<std::string> optionalButton1;
    std::optional<std::string> optionalButton2;
    Callback<const std::string&> onDismissed;  ///< Gets the label of the button that was pressed. May be null.
};

/// One platform's answers to the questions of `DeviceUtility`, where they are explained.
class IDeviceUtilityPlatformBridge {
public:
    // The name both bridges give to the scene object that carries them.
    static constexpr const char* CALLBACK_RECEIVER_NAME = "DeviceUtility Receiver";
    // Shared by DeviceUtility and the Android bridge, so the error reads the same whether the
    // bridge or the folder is missing.
    static constexpr const char* NO_USER_DATA_PATH = "Could not get user data path";
    static constexpr const char* NO_CACHE_PATH = "Could not get cache path";

    virtual bool hasPhysicalBackButton() = 0;
    virtual bool isKindleDevice() = 0;
    // Init calls this with false right after creating a bridge, so it must work before any
    // question is asked.
    virtual void SetDeviceUtilityDebugEnabled(bool isEnabled) = 0;
    virtual std::string GetUserDataPath() = 0;
    virtual std::string GetCachePath() = 0;
    virtual std::string GetDeviceIdentifier() = 0;
    virtual std::string GetBundleVersion() = 0;
    virtual std::string GetBundleIdentifier() = 0;
    virtual std::string GetLocale() = 0;
    virtual std::string GetUnfilteredLocale() = 0;
    virtual std::string GetOSVersion() = 0;
    virtual std::string GetOSIdentifier() = 0;
    virtual std::string GetBuildIdentifier() = 0;
    virtual void SetKeyboardReturnType(int type) = 0;
    // Returns without waiting for the user; the answer comes later through onDismissed.
    virtual void ShowNativePopup(const NativePopup& popup) = 0;
    virtual void SetDeviceClipBoard(const std::string& text) = 0;
    virtual int GetDeviceFreeMemory() = 0;
    virtual int GetCurrentMemoryUsage() = 0;
    virtual int GetPeakMemoryUsage() = 0;
    virtual int GetMemoryUsageLimit() = 0;
    virtual int GetBatteryLevel() = 0;
    virtual float GetBatteryTemperature() = 0;
    virtual int GetFreeDiskSpace() = 0;
    virtual int GetTotalDiskSpace() = 0;
    virtual int GetFreeSDCardSpace() = 0;
    virtual int GetTotalSDCardSpace() = 0;
    virtual bool CanWeSendUserToAppSettings() = 0;
    virtual void SendUserToAppSettings() = 0;
    virtual bool IsTablet() = 0;
    virtual std::string GetAndroidExternalSavePath() = 0;
    virtual int GetAndroidApiLevel() = 0;
    virtual int GetAndroidVersionCode() = 0;
    virtual int GetAndroidTopCutout() = 0;
    virtual int GetAndroidBottomCutout() = 0;
    virtual bool GetIOSOtherAudioPlaying() = 0;
    virtual std::string GetUserLibraryPathiOS() = 0;
    virtual std::string GetUserDocumentsPathiOS() = 0;
    virtual std::string GetUserTempPathiOS() = 0;
    virtual std::string GetiOSBuildNumber() = 0;
    virtual void MakeIOSNSLog(const std::string& message) = 0;
    virtual void DismissKeyboard() = 0;

protected:
    // Protected and not virtual, so a bridge can't be deleted through this interface. Its lifetime
    // is managed through the component that implements it.
    ~IDeviceUtilityPlatformBridge() = default;
};

}  // namespace zemlin
