#pragma once

#include "ads/networks/bridge/AdBridgeBase.h"

namespace zemlin {

/// The generic receiver, and the one callback that only this network sends: "CallbackOnInitialized" with "true" or
/// "false", the answer to "initialize".
class VungleCallbackReceiver : public AdBridgeCallbackReceiver {
public:
    using VungleInitialized = Event<bool /*success*/>;

    static void Describe(TypeBuilder<VungleCallbackReceiver>& type);

    void OnInitialized(bool success) { onInitialized.Raise(success); }

    VungleInitialized onInitialized;

private:
    /// Any other text than true or false, in any case and with blanks around, is no answer.
    void CallbackOnInitialized(const std::string& text);
};

class VungleAdBridge final : public AdBridgeBase<VungleCallbackReceiver, AdBridgeMethodInvoker> {
public:
    static constexpr char ANDROID_CLASS_PATH[] = "com.tarvo.vungleplugin.VungleAdBridgeReceiver";

    explicit VungleAdBridge(AbstractAdProvider& provider) : AdBridgeBase(provider) { Build(); }

    bool isLoggingEnabled() const override { return false; }
    PlatformDataEntries adBridgePlatformDataEntries() const override;
};

}  // namespace zemlin
