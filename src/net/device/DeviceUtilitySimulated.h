/*
 * Declares the bridge used wherever the Android plug-in isn't, built as a scene component so that
 * it can draw popups. Many answers are fixed in the class body: 0, -1, false or empty text mark
 * what the engine can't tell, following the conventions of DeviceUtility. The rest are looked up
 * at the time of the call, so nothing has to be prepared beforehand.
 */
#pragma once

#include "engine/scene/Component.h"
#include "net/device/IDeviceUtilityPlatformBridge.h"

namespace zemlin {

/// Answers from what the engine knows, on platforms that have no native plug-in.
class DeviceUtilitySimulated : public Component, public IDeviceUtilityPlatformBridge {
public:
    static void Describe(TypeBuilder<DeviceUtilitySimulated>& type);

    // Compared with the measured screen size in inches; the limit itself is included.
    static constexpr float MINIMUM_INCHES_REQUIRED_FOR_TABLET = 6.5f;
    // Handed out as it stands on this bridge, so code that branches on the API level takes the
    // path for 8 here.
    static constexpr int SIMULATED_ANDROID_API_LEVEL = 8;
    static constexpr int SIMULATED_ANDROID_BUNDLE_VERSION_CODE = 1;
    static constexpr bool SIMULATED_IOS_OTHER_AUDIO_PLAYING = false;

    /// The one in the scene, or else a new one.
    static Ref<DeviceUtilitySimulated> CreatePlugin();

    bool hasPhysicalBackButton() override { return true; }
    bool isKindleDevice() override { return false; }
    void SetDeviceUtilityDebugEnabled(bool) override {}
    std::string GetUserDataPath() override;
    std::string GetCachePath() override;
    std::string GetDeviceIdentifier() override;
    std::string GetBundleVersion() override;
    std::string GetBundleIdentifier() override;
    std::string GetLocale() override;
    std::string GetUnfilteredLocale() override;
    std::string GetOSVersion() override;
    std::string GetOSIdentifier() override;
    // There is no separate build flavour here, so the operating system's name serves, for example
    // "osx" or "windows".
    std::string GetBuildIdentifier() override { return GetOSIdentifier(); }
    void SetKeyboardReturnType(int) override {}
    void ShowNativePopup(const NativePopup& popup) override;
    void SetDeviceClipBoard(const std::string& text) override;
    // For memory, 0 means unknown; disk and battery use -1 below.
    int GetDeviceFreeMemory() override { return 0; }
    int GetCurrentMemoryUsage() override { return 0; }
    int GetPeakMemoryUsage() override { return 0; }
    int GetMemoryUsageLimit() override { return 0; }
    int GetBatteryLevel() override { return -1; }
    float GetBatteryTemperature() override { return -1; }
    int GetFreeDiskSpace() override { return -1; }
    int GetTotalDiskSpace() override { return -1; }
    int GetFreeSDCardSpace() override { return -1; }
    int GetTotalSDCardSpace() override { return -1; }
    // Goes with the empty SendUserToAppSettings: callers that ask first won't offer a step that
    // does nothing.
    bool CanWeSendUserToAppSettings() override { return false; }
    void SendUserToAppSettings() override {}
    bool IsTablet() override;
    // Has no external storage of its own, so saves land in the ordinary data folder.
    std::string GetAndroidExternalSavePath() override { return GetUserDataPath(); }
    int GetAndroidApiLevel() override { return SIMULATED_ANDROID_API_LEVEL; }
    int GetAndroidVersionCode() override { return SIMULATED_ANDROID_BUNDLE_VERSION_CODE; }
    int GetAndroidTopCutout() override { return 0; }
    int GetAndroidBottomCutout() override { return 0; }
    bool GetIOSOtherAudioPlaying() override { return SIMULATED_IOS_OTHER_AUDIO_PLAYING; }
    std::string GetUserLibraryPathiOS() override { return {}; }
    std::string GetUserDocumentsPathiOS() override { return {}; }
    std::string GetUserTempPathiOS() override { return {}; }
    std::string GetiOSBuildNumber() override { return {}; }
    void MakeIOSNSLog(const std::string&) override {}
    void DismissKeyboard() override {}

private:
    void WhenCreated() override;

    // Runs on the GUI event and returns at once while no popup is stored.
    void DrawPopup();

    // Empty when nothing is shown. Holds a full copy of the popup, handler included, so the
    // caller's object needn't outlive the call.
    std::optional<NativePopup> _showingPopup;
};

}  // namespace zemlin
