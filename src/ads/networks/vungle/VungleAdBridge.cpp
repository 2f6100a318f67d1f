/*
 * Adds the network's own initialization answer to the generic ad bridge and names the receiver and
 * native class for each platform.
 */
#include "ads/networks/vungle/VungleAdBridge.h"

#include "engine/runtime/text/Numbers.h"

namespace zemlin {

ENGINE_REGISTER(VungleCallbackReceiver);

void VungleCallbackReceiver::Describe(TypeBuilder<VungleCallbackReceiver>& type) {
    type.Base<AdBridgeCallbackReceiver>()
        .Namespace("Tarvo.Monetization.SuperAwesome.Internal")
        .Handler("CallbackOnInitialized", &VungleCallbackReceiver::CallbackOnInitialized);
}

void VungleCallbackReceiver::CallbackOnInitialized(const std::string& text) {
    // Three outcomes are possible: " True " gives true, "false" gives false, and "ok" gives no
    // value.
    const std::optional<bool> success = TryParseBool(text);
    if (!success) {
        // Nothing is raised in this case, so a listener to onInitialized hears neither success nor
        // failure.
        _adBridgeLogger->LogError("Unreadable initialisation answer: " + text, this);
        return;
    }
    onInitialized.Raise(*success);
}

AdBridgeCore::PlatformDataEntries VungleAdBridge::adBridgePlatformDataEntries() const {
    return {
        {PlatformKind::Android, {"VungleAndroidReceiver", ANDROID_CLASS_PATH}},
        {PlatformKind::iOS, {"VungleIOSReceiver", "VungleAdBridgeReceiver"}},
    };
}

}  // namespace zemlin
