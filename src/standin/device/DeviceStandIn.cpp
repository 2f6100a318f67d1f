#include "standin/device/DeviceStandIn.h"

#include <string>

#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/SystemFacts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"
#include "foundation/UsingEngine.h"
#include "standin/device/NativeClasses.h"

namespace zemlin {

namespace {

constexpr const char* APPLICATION_ID = "example.zemlin.trekkers";

struct CutOuts {
    int top = 0;
    int bottom = 0;
};

constinit CutOuts cutOuts;

/// Each data folder is a phone of its own, so that a server can tell two games apart.
std::string LoadOrMakeDeviceId() {
    const std::string path = DeviceStandIn::PathOf("device-id");
    Guid id = Guid::Generate();
    try {
        if (const auto stored = Files::Exists(path) ? Guid::TryParse(Files::ReadText(path)) : std::nullopt) {
            id = *stored;
        } else {
            Files::WriteAtomically(path, AsBytes(id.ToString()));
        }
    } catch (const IoError& error) {
        Console::Warning(std::string("The device's identifier won't be kept: ") + error.what());
    }
    return id.ToString("N");
}

/// The machine's own, as Linux tells it: the fastest that the first processor may run, else the speed that the
/// processor list gives it now; 0 where neither says.
int ReadProcessorFrequency() {
    constexpr const char* MAX_FREQUENCY = "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq";  // kHz
    constexpr const char* PROCESSORS = "/proc/cpuinfo";
    constexpr const char* SPEED_ENTRY = "cpu MHz";
    constexpr int KHZ_PER_MHZ = 1000;
    try {
        if (Files::Exists(MAX_FREQUENCY)) {
            return static_cast<int>(std::stol(Files::ReadText(MAX_FREQUENCY)) / KHZ_PER_MHZ);
        }
        const std::string processors = Files::Exists(PROCESSORS) ? Files::ReadText(PROCESSORS) : std::string();
        const std::size_t entry = processors.find(SPEED_ENTRY);
        const std::size_t colon = processors.find(':', entry);
        if (entry != std::string::npos && colon != std::string::npos) {
            return static_cast<int>(std::stod(processors.substr(colon + 1)));
        }
    } catch (const std::exception&) {
        // An unreadable or odd file leaves the frequency unknown.
    }
    return 0;
}

}  // namespace

void DeviceStandIn::Install() {
    SystemFacts::Current().applicationId = APPLICATION_ID;
    SystemFacts::Current().deviceId = LoadOrMakeDeviceId();
    SystemFacts::Current().processorFrequency = ReadProcessorFrequency();
    DeclareChartboostPlugin();
    DeclareAdColonyPlugin();
    DeclareDeviceUtilityPlugin();
    DeclareFacebookAdsPlugin();
    DeclareFacebookSessionPlugin();
    DeclareFlurryPlugin();
    DeclareGameCenterPlugin();
    DeclareGenericAdBridgePlugins();
    DeclareGoogleSignInPlugin();
    DeclareInmobiPlugin();
    DeclareMobVistaPlugin();
    DeclareNotificationsPlugin();
    DeclareSupersonicPlugin();
    DeclareSystemPlugin();
    DeclareTapjoyPlugin();
}

std::string DeviceStandIn::PathOf(const std::string& name) {
    return Paths::Combine(Folders::Data(), "standin/" + name);
}

void DeviceStandIn::SetCutOuts(int topPixels, int bottomPixels) {
    cutOuts = {.top = topPixels, .bottom = bottomPixels};
}

int DeviceStandIn::TopCutOut() {
    return cutOuts.top;
}

int DeviceStandIn::BottomCutOut() {
    return cutOuts.bottom;
}

}  // namespace zemlin
