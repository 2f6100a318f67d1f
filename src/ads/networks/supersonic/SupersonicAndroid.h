#pragma once

#include <string>

#include "engine/platform/native/NativeObject.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The network's plug-in on the Java side of an Android phone. It lives on the scene object that the plug-in sends its
/// callbacks to, "SupersonicBridgeReceiver"; each callback raises the event of its name.
class SupersonicAndroid : public Component {
public:
    static void Describe(TypeBuilder<SupersonicAndroid>& type);

    static constexpr char NATIVE_CLASS[] = "com.tarvo.engineplugin.supersonic.SupersonicBridgeAndroid";
    static constexpr char CALLBACK_RECEIVER_NAME[] = "SupersonicBridgeReceiver";
    static constexpr char MEDIATION_SEGMENT_COPPA[] = "COPPA";

    /// On a scene object of its own, named for the callbacks.
    static Ref<SupersonicAndroid> CreatePlugin();

    /// Makes a fresh plug-in object each time, and puts players whom the age gate restricts in their own segment.
    void Init(const std::string& appKey, const std::string& userId);
    void ShouldTrackNetworkState(bool track);
    void SetDebugLogsEnabled(bool enabled);
    void ShowOfferWall();
    bool IsOfferWallAvailable();
    void GetOfferWallCredits();

    Event<bool> onInitFinished;
    Event<const std::string&> onOfferWallAvailable;
    Event<> onOfferWallOpened;
    Event<const std::string&> onOfferWallShowFailed;
    Event<const std::string&> onOfferWallAdCredited;
    Event<const std::string&> onGetOfferWallCreditsFailed;
    Event<> onOfferWallClosed;

private:
    void callback_onInitFinished(const std::string& text) { onInitFinished.Raise(text == "true"); }
    void callback_onOfferwallAvailable(const std::string& text) { onOfferWallAvailable.Raise(text); }
    void callback_onOfferwallOpened(const std::string&) { onOfferWallOpened.Raise(); }
    void callback_onOfferwallShowFailed(const std::string& text) { onOfferWallShowFailed.Raise(text); }
    void callback_onOfferwallAdCredited(const std::string& text) { onOfferWallAdCredited.Raise(text); }
    void callback_onGetOfferwallCreditsFailed(const std::string& text) { onGetOfferWallCreditsFailed.Raise(text); }
    void callback_onOfferwallClosed(const std::string&) { onOfferWallClosed.Raise(); }

    NativeObject _androidBridge;
};

}  // namespace zemlin
