#include "standin/device/DeviceStandIn.h"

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

}  // namespace

void DeviceStandIn::Install() {
    SystemFacts::Current().applicationId = APPLICATION_ID;
    SystemFacts::Current().deviceId = LoadOrMakeDeviceId();
    DeclareAdColonyPlugin();
    DeclareDeviceUtilityPlugin();
    DeclareFacebookAdsPlugin();
    DeclareFacebookSessionPlugin();
    DeclareFlurryPlugin();
    DeclareGameCenterPlugin();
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

}  // namespace zemlin
