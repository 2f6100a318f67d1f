/*
 * Forwards the game's questions about the device to one shared bridge object, installed by Init or
 * by the first call that needs it. Methods that return a value go through Ask and those that
 * return nothing go through Tell; both take a pointer to a bridge method, so the choice of
 * platform stays in Init. The two folder paths bypass Ask, since a missing bridge is an error for
 * them and not a case for a default. The shared reference has no lock, so calls must stay on one
 * thread.
 */
#include "net/device/DeviceUtility.h"

#include "engine/runtime/Errors.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/DeviceUtilityAndroid.h"
#include "net/device/DeviceUtilitySimulated.h"

namespace zemlin {

namespace {

using Bridge = IDeviceUtilityPlatformBridge;

// Null until the first call. With constinit it is set up at compile time, so code that runs during
// static initialization of another file can't find it half made.
constinit Ref<Bridge> platformBridge;

// Installs a bridge on demand and tells whether there is one to call. While the reference tests as
// null, the next call tries Init again.
bool EnsureBridge() {
    if (!platformBridge) {
        DeviceUtility::Init();
    }
    return static_cast<bool>(platformBridge);
}

// Calls a bridge method without arguments, or gives withoutBridge if there is none. Left out, that
// fallback is the type's empty value: 0, false or an empty string. A type whose "unknown" is
// something else has to pass it, as the battery and disk methods do with -1.
template <class Answer>
Answer Ask(Answer (Bridge::*question)(), Answer withoutBridge = {}) {
    return EnsureBridge() ? (*platformBridge.*question)() : withoutBridge;
}

// The counterpart of Ask for orders, with any arguments passed along. Without a bridge the order
// is dropped silently.
void Tell(auto order, const auto&... arguments) {
    if (EnsureBridge()) {
        (*platformBridge.*order)(arguments...);
    }
}

}  // namespace

// Android gets the bridge to Java; other platforms, iOS and the editors among them, get the
// simulated one. The simulated plug-in hands back one already in the scene, while the Android one
// makes a new scene object at each call.
void DeviceUtility::Init() {
    if (PlatformManager::Get() == PlatformKind::Android) {
        platformBridge = DeviceUtilityAndroid::CreatePlugin();
    } else {
        platformBridge = DeviceUtilitySimulated::CreatePlugin();
    }
    // Dereferences the new bridge at once, so CreatePlugin has to return one that is ready to use.
    platformBridge->SetDeviceUtilityDebugEnabled(false);
}

// Reads only platform facts, so asking this doesn't install a bridge.
bool DeviceUtility::IsSupportedOnPlatform() {
    return PlatformManager::IsEditor() || SystemFacts::Current().IsMobile();
}

// The throw stands in for a value in the conditional, which keeps the type std::string. The
// Android bridge throws the same error with the same text when Java gives no path, so callers need
// to handle one case.
std::string DeviceUtility::GetUserDataPath() {
    return EnsureBridge() ? platformBridge->GetUserDataPath() : throw InvalidOperationError(Bridge::NO_USER_DATA_PATH);
}

std::string DeviceUtility::GetCachePath() {
    return EnsureBridge() ? platformBridge->GetCachePath() : throw InvalidOperationError(Bridge::NO_CACHE_PATH);
}

// The shorter overloads fill the missing labels with nullopt and pass on to the longest, which
// alone talks to the bridge. The number of arguments picks the overload.
void DeviceUtility::ShowNativePopup(const std::string& title, const std::string& message,
                                    const std::string& dismissButton, const PopupHandler& onDismissed) {
    ShowNativePopup(title, message, dismissButton, std::nullopt, onDismissed);
}

void DeviceUtility::ShowNativePopup(const std::string& title, const std::string& message,
                                    const std::string& dismissButton, const OptionalLabel& optionalButton1,
                                    const PopupHandler& onDismissed) {
    ShowNativePopup(title, message, dismissButton, optionalButton1, std::nullopt, onDismissed);
}

void DeviceUtility::ShowNativePopup(const std::string& title, const std::string& message,
                                    const std::string& dismissButton, const OptionalLabel& optionalButton1,
                                    const OptionalLabel& optionalButton2, const PopupHandler& onDismissed) {
    // The braces fill NativePopup by position, so this order must follow its fields. Swapping the
    // two optional labels would still compile and would exchange the buttons.
    Tell(&Bridge::ShowNativePopup,
         NativePopup{title, message, dismissButton, optionalButton1, optionalButton2, onDismissed});
}

bool DeviceUtility::hasPhysicalBackButton() {
    return Ask(&Bridge::hasPhysicalBackButton);
}

bool DeviceUtility::isKindleDevice() {
    return Ask(&Bridge::isKindleDevice);
}

std::string DeviceUtility::GetDeviceIdentifier() {
    return Ask(&Bridge::GetDeviceIdentifier);
}

std::string DeviceUtility::GetBundleVersion() {
    return Ask(&Bridge::GetBundleVersion);
}

std::string DeviceUtility::GetBundleIdentifier() {
    return Ask(&Bridge::GetBundleIdentifier);
}

std::string DeviceUtility::GetLocale() {
    return Ask(&Bridge::GetLocale);
}

std::string DeviceUtility::GetUnfilteredLocale() {
    return Ask(&Bridge::GetUnfilteredLocale);
}

std::string DeviceUtility::GetOSVersion() {
    return Ask(&Bridge::GetOSVersion);
}

std::string DeviceUtility::GetOSIdentifier() {
    return Ask(&Bridge::GetOSIdentifier);
}

std::string DeviceUtility::GetBuildIdentifier() {
    return Ask(&Bridge::GetBuildIdentifier);
}

void DeviceUtility::SetKeyboardReturnType(int type) {
    Tell(&Bridge::SetKeyboardReturnType, type);
}

void DeviceUtility::SetDeviceClipBoard(const std::string& text) {
    Tell(&Bridge::SetDeviceClipBoard, text);
}

int DeviceUtility::GetDeviceFreeMemory() {
    return Ask(&Bridge::GetDeviceFreeMemory);
}

int DeviceUtility::GetCurrentMemoryUsage() {
    return Ask(&Bridge::GetCurrentMemoryUsage);
}

int DeviceUtility::GetPeakMemoryUsage() {
    return Ask(&Bridge::GetPeakMemoryUsage);
}

int DeviceUtility::GetMemoryUsageLimit() {
    return Ask(&Bridge::GetMemoryUsageLimit);
}

// The fallback is -1 because 0 is a real charge level.
int DeviceUtility::GetBatteryLevel() {
    return Ask(&Bridge::GetBatteryLevel, -1);
}

// The fallback must be written as a float: with a plain -1 the compiler would deduce two different
// types for Answer and reject the call.
float DeviceUtility::GetBatteryTemperature() {
    return Ask(&Bridge::GetBatteryTemperature, -1.0f);
}

int DeviceUtility::GetFreeDiskSpace() {
    return Ask(&Bridge::GetFreeDiskSpace, -1);
}

int DeviceUtility::GetTotalDiskSpace() {
    return Ask(&Bridge::GetTotalDiskSpace, -1);
}

int DeviceUtility::GetFreeSDCardSpace() {
    return Ask(&Bridge::GetFreeSDCardSpace, -1);
}

int DeviceUtility::GetTotalSDCardSpace() {
    return Ask(&Bridge::GetTotalSDCardSpace, -1);
}

bool DeviceUtility::CanWeSendUserToAppSettings() {
    return Ask(&Bridge::CanWeSendUserToAppSettings);
}

// Does nothing on the simulated bridge, whose CanWeSendUserToAppSettings answers false, so ask
// that first.
void DeviceUtility::SendUserToAppSettings() {
    Tell(&Bridge::SendUserToAppSettings);
}

bool DeviceUtility::IsTablet() {
    return Ask(&Bridge::IsTablet);
}

// Unlike the two folder paths above, this doesn't throw: without a bridge the path is empty.
std::string DeviceUtility::GetAndroidExternalSavePath() {
    return Ask(&Bridge::GetAndroidExternalSavePath);
}

int DeviceUtility::GetAndroidApiLevel() {
    return Ask(&Bridge::GetAndroidApiLevel, -1);
}

int DeviceUtility::GetAndroidVersionCode() {
    return Ask(&Bridge::GetAndroidVersionCode, -1);
}

int DeviceUtility::GetAndroidTopCutout() {
    return Ask(&Bridge::GetAndroidTopCutout);
}

int DeviceUtility::GetAndroidBottomCutout() {
    return Ask(&Bridge::GetAndroidBottomCutout);
}

bool DeviceUtility::GetIOSOtherAudioPlaying() {
    return Ask(&Bridge::GetIOSOtherAudioPlaying);
}

// Both bridges that Init can install answer the iOS path and build number questions with empty
// text.
std::string DeviceUtility::GetUserLibraryPathiOS() {
    return Ask(&Bridge::GetUserLibraryPathiOS);
}

std::string DeviceUtility::GetUserDocumentsPathiOS() {
    return Ask(&Bridge::GetUserDocumentsPathiOS);
}

std::string DeviceUtility::GetUserTempPathiOS() {
    return Ask(&Bridge::GetUserTempPathiOS);
}

std::string DeviceUtility::GetiOSBuildNumber() {
    return Ask(&Bridge::GetiOSBuildNumber);
}

void DeviceUtility::MakeIOSNSLog(const std::string& message) {
    Tell(&Bridge::MakeIOSNSLog, message);
}

void DeviceUtility::DismissKeyboard() {
    Tell(&Bridge::DismissKeyboard);
}

}  // namespace zemlin
