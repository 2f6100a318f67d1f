#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeClass.h"
#include "net/device/DeviceFacts.h"
#include "net/device/DeviceUtilityAndroid.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/MessageBox.h"
#include "standin/device/NativeClasses.h"

namespace zemlin {

namespace {

using Bridge = DeviceUtilityAndroid;
using OptionalText = std::optional<std::string>;

constexpr int VERSION_CODE = 1;
constexpr int BATTERY_PERCENT = 100;
constexpr float BATTERY_CELSIUS = 25;
constexpr float SMALLEST_TABLET_INCHES = 6;
constexpr std::uintmax_t BYTES_PER_MEGABYTE = 1024 * 1024;

template <auto ANSWER>
auto Always() {
    return ANSWER;
}

template <auto FACT>
auto Fact() {
    return SystemFacts::Current().*FACT;
}

std::string Created(std::string folder) {
    Files::CreateFolder(folder);
    return folder;
}

int MemoryInUse() {
    std::uintmax_t pages = 0;
    std::uintmax_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) / BYTES_PER_MEGABYTE);
}

int FreeMemory() {
    return std::max(0, SystemFacts::Current().memoryMegabytes - MemoryInUse());
}

template <auto FIGURE>
int DiskSpace() {
    std::error_code failure;
    const std::filesystem::space_info space = std::filesystem::space(Folders::Data(), failure);
    return failure ? -1 : static_cast<int>(space.*FIGURE / BYTES_PER_MEGABYTE);
}

void ShowPopup(int ticket, std::string title, std::string message, OptionalText dismiss, OptionalText option1,
               OptionalText option2) {
    MessageBox::Request request{std::move(title), std::move(message)};
    const auto offer = [&](const char* name, const OptionalText& label, int code) {
        if (label) {
            const std::string reply = fmt::format("{}{}{}", ticket, Bridge::PARAMETER_SEPARATOR, code);
            request.choices.push_back(
                {name, *label,
                 Unowned([reply] { NativeBridge::Post(Bridge::CALLBACK_RECEIVER_NAME, Bridge::POPUP_REPLY, reply); })});
        }
    };
    offer("Dismiss", dismiss, Bridge::ANDROID_BUTTON_NEGATIVE);
    offer("Option2", option2, Bridge::ANDROID_BUTTON_NEUTRAL);
    offer("Option1", option1, Bridge::ANDROID_BUTTON_POSITIVE);
    MessageBox::Show(std::move(request));
}

struct DeviceUtilityPlugin {
    static std::string CachePath() { return Created(Folders::Cache()); }
    static std::string ExternalPath() { return Created(DeviceStandIn::PathOf("external")); }
    static bool IsTablet() { return SystemFacts::Current().screenDiagonal >= SMALLEST_TABLET_INCHES; }
    static void OpenSettings() { Console::Message("A phone would now show the game's page of its settings."); }

    bool debugLogEnabled = false;
};

}  // namespace

void DeclareDeviceUtilityPlugin() {
    using Plugin = DeviceUtilityPlugin;
    NativeClass<Plugin>(Bridge::NATIVE_CLASS)
        .Constructor<>()
        .Field("debugLogEnabled", &Plugin::debugLogEnabled)
        .Method("getUserDataPath", &Folders::Data)
        .Method("getCachePath", &Plugin::CachePath)
        .Method("getAndroidExternalSavePath", &Plugin::ExternalPath)
        .Method("getDeviceIdentifier", &Fact<&SystemFacts::deviceId>)
        .Method("getBundleVersion", &Fact<&SystemFacts::applicationVersion>)
        .Method("getBundleIdentifier", &Fact<&SystemFacts::applicationId>)
        .Method("getLocale", &Fact<&SystemFacts::locale>)
        .Method("getUnfilteredLocale", &Fact<&SystemFacts::locale>)
        .Method("getOSVersion", &SystemVersionNumber)
        .Method("getAndroidApiLevel", &Always<PHONE_API_LEVEL>)
        .Method("getAndroidVersionCode", &Always<VERSION_CODE>)
        .Method("isTablet", &Plugin::IsTablet)
        .Method("getTopInset", &DeviceStandIn::TopCutOut)
        .Method("getBottomInset", &DeviceStandIn::BottomCutOut)
        .Method("getDeviceFreeMemory", &FreeMemory)
        .Method("getDeviceCurrentMemoryUsage", &MemoryInUse)
        .Method("getDeviceMemoryLimit", &Fact<&SystemFacts::memoryMegabytes>)
        .Method("getBatteryLevel", &Always<BATTERY_PERCENT>)
        .Method("getBatteryTemperature", &Always<BATTERY_CELSIUS>)
        .Method("getFreeDiskSpace", &DiskSpace<&std::filesystem::space_info::available>)
        .Method("getTotalDiskSpace", &DiskSpace<&std::filesystem::space_info::capacity>)
        .Method("getFreeSDCardSpace", &Always<-1>)
        .Method("getTotalSDCardSpace", &Always<-1>)
        .Method("setDeviceClipBoard", &Clipboard::SetText)
        .Method("sendUserToAppSettings", &Plugin::OpenSettings)
        .Method("showNativePopup", &ShowPopup);
}

}  // namespace zemlin
