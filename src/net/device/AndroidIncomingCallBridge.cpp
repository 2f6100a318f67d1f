/*
 * Registers the component under the names by which messages reach it, and creates its object.
 */
#include "net/device/AndroidIncomingCallBridge.h"

#include "net/device/PluginUtil.h"

namespace zemlin {

ENGINE_REGISTER(AndroidIncomingCallBridge);

void AndroidIncomingCallBridge::Describe(TypeBuilder<AndroidIncomingCallBridge>& type) {
    // The handler is found by this text, so it must stay equal to the name the sender uses.
    type.Base<Component>().Handler("_callback_onAudioStateChanged",
                                   &AndroidIncomingCallBridge::_callback_onAudioStateChanged);
}

Ref<AndroidIncomingCallBridge> AndroidIncomingCallBridge::CreatePlugin() {
    return PluginUtil::CreateBridgeObject<AndroidIncomingCallBridge>(CALLBACK_RECEIVER_NAME);
}

}  // namespace zemlin
