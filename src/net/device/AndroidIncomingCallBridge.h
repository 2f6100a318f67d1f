#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The address for the phone-state messages of the Java side. The game takes no notice of them.
class AndroidIncomingCallBridge : public Component {
public:
    static void Describe(TypeBuilder<AndroidIncomingCallBridge>& type);

    static constexpr const char* CALLBACK_RECEIVER_NAME = "IncomingCallReceiverBridge";

    static Ref<AndroidIncomingCallBridge> CreatePlugin();
    void Init() {}

    /// Never raised.
    Event<const std::string&> onPhoneStateChanged;

private:
    void _callback_onAudioStateChanged(const std::string& /*isModeNormal*/) {}
};

}  // namespace zemlin
