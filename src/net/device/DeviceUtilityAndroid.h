/*
 * Declares the Android bridge, a scene component whose overrides mostly turn into a Java call by
 * method name. Ask returns the raw Value for the override to convert, AskText yields text, and
 * AskPath also insists that the text isn't empty. Questions that make sense only on iOS get fixed
 * answers without a call. Popup replies arrive separately, through a handler that Describe
 * registers by name.
 */
#pragma once

#include "engine/platform/native/NativeObject.h"
#include "engine/scene/Component.h"
#include "net/device/IDeviceUtilityPlatformBridge.h"

namespace zemlin {

/// Passes each question on to the device-utility plug-in on the Java side.
class DeviceUtilityAndroid : public Component, public IDeviceUtilityPlatformBridge {
public:
    static void Describe(TypeBuilder<DeviceUtilityAndroid>& type);

    // The full name of the Java class, looked up as text at run time. A mismatch can't be noticed
    // when this code is compiled.
    static constexpr const char* NATIVE_CLASS = "tarvo.plugins.DeviceUtilityBridge";
    static constexpr const char* OS_IDENTIFIER = "android";

    /// How a popup is answered. The text is the ticket, the separator and a button's code: "12;-3".
    static constexpr const char* POPUP_REPLY = "_callback_alertViewDidDismissWithButtonIndex";
    // A reply must split into exactly two pieces at this character, so neither the ticket nor the
    // code may contain it.
    static constexpr char PARAMETER_SEPARATOR = ';';
    // These three match the button constants of Android's DialogInterface. Keep the codes to one
    // digit, because the reply parser ignores longer ones.
    static constexpr int ANDROID_BUTTON_POSITIVE = -1;  ///< The first optional button.
    static constexpr int ANDROID_BUTTON_NEGATIVE = -2;  ///< The dismiss button.
    static constexpr int ANDROID_BUTTON_NEUTRAL = -3;   ///< The second optional button.

    static Ref<DeviceUtilityAndroid> CreatePlugin();

    bool hasPhysicalBackButton() override { return true; }
    bool isKindleDevice() override { return false; }
    void SetDeviceUtilityDebugEnabled(bool isEnabled) override;
    std::string GetUserDataPath() override;
    std::string GetCachePath() override;
    std::string GetDeviceIdentifier() override { return AskText("getDeviceIdentifier"); }
    std::string GetBundleVersion() override { return AskText("getBundleVersion"); }
    std::string GetBundleIdentifier() override { return AskText("getBundleIdentifier"); }
    std::string GetLocale() override { return AskText("getLocale"); }
    std::string GetUnfilteredLocale() override { return AskText("getUnfilteredLocale"); }
    std::string GetOSVersion() override { return AskText("getOSVersion"); }
    // A constant, so it needs no Java call.
    std::string GetOSIdentifier() override { return OS_IDENTIFIER; }
    std::string GetBuildIdentifier() override { return isKindleDevice() ? "kindle" : "android"; }
    void SetKeyboardReturnType(int) override {}
    void ShowNativePopup(const NativePopup& popup) override;
    void SetDeviceClipBoard(const std::string& text) override;
    int GetDeviceFreeMemory() override { return Ask("getDeviceFreeMemory").AsInt(); }
    // The Java names don't always follow the C++ ones, here and for the memory limit and the
    // cutouts. Renaming an override must leave the text alone.
    int GetCurrentMemoryUsage() override { return Ask("getDeviceCurrentMemoryUsage").AsInt(); }
    // No question is sent to Java; 0 is the value for unknown memory figures.
    int GetPeakMemoryUsage() override { return 0; }
    int GetMemoryUsageLimit() override { return Ask("getDeviceMemoryLimit").AsInt(); }
    int GetBatteryLevel() override { return Ask("getBatteryLevel").AsInt(); }
    float GetBatteryTemperature() override { return Ask("getBatteryTemperature").AsFloat(); }
    int GetFreeDiskSpace() override { return Ask("getFreeDiskSpace").AsInt(); }
    int GetTotalDiskSpace() override { return Ask("getTotalDiskSpace").AsInt(); }
    int GetFreeSDCardSpace() override { return Ask("getFreeSDCardSpace").AsInt(); }
    int GetTotalSDCardSpace() override { return Ask("getTotalSDCardSpace").AsInt(); }
    bool CanWeSendUserToAppSettings() override { return true; }
    // Sent through Ask although it is an order; the returned Value is dropped.
    void SendUserToAppSettings() override { Ask("sendUserToAppSettings"); }
    bool IsTablet() override { return Ask("isTablet").AsBool(); }
    std::string GetAndroidExternalSavePath() override { return AskText("getAndroidExternalSavePath"); }
    int GetAndroidApiLevel() override { return Ask("getAndroidApiLevel").AsInt(); }
    int GetAndroidVersionCode() override { return Ask("getAndroidVersionCode").AsInt(); }
    // Java calls the cutouts insets, and top and bottom are asked separately.
    int GetAndroidTopCutout() override { return Ask("getTopInset").AsInt(); }
    int GetAndroidBottomCutout() override { return Ask("getBottomInset").AsInt(); }
    bool GetIOSOtherAudioPlaying() override { return false; }
    std::string GetUserLibraryPathiOS() override { return {}; }
    std::string GetUserDocumentsPathiOS() override { return {}; }
    std::string GetUserTempPathiOS() override { return {}; }
    std::string GetiOSBuildNumber() override { return {}; }
    void MakeIOSNSLog(const std::string&) override {}
    void DismissKeyboard() override {}

private:
    void WhenCreated() override;

    // For questions without arguments. Each call goes to Java again, as nothing is cached here.
    Value Ask(std::string_view method) const { return _androidBridge.Call(method); }
    std::string AskText(std::string_view method) const;
    // The failure text becomes the message of the error that is thrown if the path is empty.
    std::string AskPath(std::string_view method, const char* failure) const;

    // Takes the ticket and button code as one text, and logs a malformed reply where a throw would
    // otherwise reach the engine.
    void _callback_alertViewDidDismissWithButtonIndex(const std::string& reply);

    // Connected to the Java class in WhenCreated; the overrides that call Java rely on that having
    // happened.
    NativeObject _androidBridge;
};

}  // namespace zemlin
