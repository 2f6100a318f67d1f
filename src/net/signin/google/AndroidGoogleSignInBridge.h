#pragma once

#include "engine/platform/native/NativeObject.h"
#include "net/signin/google/GoogleSignInBridge.h"

namespace zemlin {

/// Google's sign-in through the sign-in plug-in on the Java side of an Android phone.
class AndroidGoogleSignInBridge final : public GoogleSignInBridge {
public:
    static void Describe(TypeBuilder<AndroidGoogleSignInBridge>& type);

    static constexpr const char* NATIVE_CLASS = "tarvo.plugins.google.GoogleSignInPlugin";
    static constexpr const char* INIT_FAILED =
        "Failed to initialize plugin. Check log and make sure Server_Client_Id is configured.";

    static bool IsSupported();
    /// Throws `NotSupportedError` if the plug-in can't start, and leaves nothing behind.
    static Ref<AndroidGoogleSignInBridge> Create();

protected:
    bool PluginIsConnected() override { return _plugin.Call("isConnected").AsBool(); }
    void PluginConnect() override { _plugin.Call("connect"); }
    bool PluginSignIn(bool silent) override { return _plugin.Call(silent ? "silentSignIn" : "signIn").AsBool(); }
    bool PluginSignOut() override { return _plugin.Call("signOut").AsBool(); }

private:
    void WhenCreated() override;
    bool PluginInit();

    NativeObject _plugin;
};

}  // namespace zemlin
