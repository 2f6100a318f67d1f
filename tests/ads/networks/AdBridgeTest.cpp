#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/networks/bridge/AdBridgeCallbackReceiver.h"
#include "ads/networks/bridge/NetworkPlatforms.h"
#include "ads/networks/vungle/VungleAdBridge.h"
#include "ads/networks/vungle/VungleAdProvider.h"
#include "engine/platform/Folders.h"
#include "engine/platform/native/NativeBridge.h"
#include "net/device/DeviceUtilityAndroid.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

/// What the ad system would hear, one line an event.
class Heard : public AdEventListenerAdapter {
public:
    // The line keeps the type, provider and slot and drops the rest. Events without an override in
    // this class leave no line, so an empty list does not prove that nothing at all was raised.
    void CachedAd(AdType adType, const std::string& provider, const std::string&, const AdCacheSlotInfo& slot,
                  bool) override {
        lines.push_back("cached " + EnumName(adType) + " " + provider + " " + slot.id);
    }
    void FinishedWatchingVideo(const std::string&, const std::string&, const AdCacheSlotInfo&,
                               const AdLocationInfo& location) override {
        lines.push_back("watched " + location.id);
    }
    void DismissedAd(AdType adType, const std::string&, const std::string&, const AdCacheSlotInfo&,
                     const AdLocationInfo&) override {
        lines.push_back("dismissed " + EnumName(adType));
    }

    std::vector<std::string> lines;
};

/// A phone with the Vungle plug-in, and a bridge to it that has not started.
struct Phone {
    Phone() {
        Folders::SetData(folder.Path());
        DeviceStandIn::Install();
        NativeBridge::OnCall().Add(Unowned([this](const NativeCall& call) {
            if (call.kind == NativeCall::Kind::Method && call.className == VungleAdBridge::ANDROID_CLASS_PATH) {
                // Only the first argument is kept, as text after the method name: initialize with
                // "app" becomes "initialize app".
                calls.push_back(call.member + (call.arguments.empty() ? "" : " " + call.arguments[0].AsText()));
            }
        }));
        bridge = std::make_unique<VungleAdBridge>(*provider);
    }

    // The scene is stepped after posting, so that the message has been handled by the time the
    // caller checks what was heard.
    void Post(const char* callback, const std::string& message) {
        NativeBridge::Post("VungleAndroidReceiver", callback, message);
        scene.Step(2);
    }

    const ScratchFolder folder;
    TestScene scene;
    // Declared before the bridge, which is built on a reference to it; members are destroyed in
    // reverse, so the bridge goes first.
    Shared<VungleAdProvider> provider = MakeShared<VungleAdProvider>();
    std::unique_ptr<VungleAdBridge> bridge;
    Shared<Heard> heard = MakeShared<Heard>();
    std::vector<std::string> calls;
};

// The receiver's name has to reach the native side before initialize, so that callbacks from
// starting up already have an address. It is the same name Post sends to.
TEST(AdBridge, StartsTheNativeSideWithItsLogSwitchThenTheReceiverThenTheParameters) {
    InFreshProcess([] {
        Phone phone;
        phone.bridge->Initialize({"app", true});
        EXPECT_EQ(phone.calls,
                  (std::vector<std::string>{"disableDebugLogs", "setEngineCallbackReceiverName VungleAndroidReceiver",
                                            "initialize app"}));
    });
}

// Type 0 is an interstitial and 1 a video; 2 and "Banner" match neither. The keys may be in any
// case as well. JSON that is an array, or text that is no JSON at all, is dropped without an
// event.
TEST(AdBridge, ReadsTheAdTypeAsANumberOrANameInAnyCaseAndDropsOtherMessages) {
    const struct {
        const char* message;
        const char* heard;  ///< Empty for a message that raises nothing.
    } cases[] = {
        {R"({"placementId": "p1", "adType": 1})", "cached Video vungle undetermined"},
        {R"({"PLACEMENTID": "p1", "adtype": "vIdEo"})", "cached Video vungle undetermined"},
        {R"({"placementId": "p1", "adType": "Interstitial"})", "cached Interstitial vungle undetermined"},
        {R"({"placementId": "p1", "adType": 0})", "cached Interstitial vungle undetermined"},
        {R"({"placementId": "p1", "adType": 2})", ""},
        {R"({"placementId": "p1", "adType": "Banner"})", ""},
        {R"(["p1", 1])", ""},
        {"not json", ""},
    };
    for (const auto& [message, heard] : cases) {
        InFreshProcess([&] {
            Phone phone;
            // The lambdas spell out their reference return types, as they would otherwise return
            // copies and not the catalogue's own objects.
            phone.bridge->SubscribeAdListenerToAdBridgeEvents(
                *phone.heard, "", [&]() -> const AdCacheSlotInfo& { return AdCacheSlots::UNDETERMINED_SLOT; },
                [&]() -> const AdLocationInfo& { return AdLocations::UNDETERMINED_LOCATION; });
            phone.Post("CallbackOnAdLoaded", message);
            // A good message follows each case, so a dropped one gives one line in total and an
            // accepted one gives two.
            phone.Post("CallbackOnAdLoaded", R"({"placementId": "p2", "adType": 1})");
            std::vector<std::string> expected;
            if (*heard) {
                expected.emplace_back(heard);
            }
            expected.emplace_back("cached Video vungle undetermined");  // The receiver hears on after a bad one.
            EXPECT_EQ(phone.heard->lines, expected) << message;
        });
    }
}

// A watched message only sets a mark; the close pays and clears it. Two watched messages therefore
// pay once, and the second close reports just the dismissal.
TEST(AdBridge, PaysAWatchedVideoOnceAtItsCloseAndAClosedOneNever) {
    InFreshProcess([] {
        Phone phone;
        phone.bridge->SubscribeAdListenerToAdBridgeEvents(
            *phone.heard, "", [&]() -> const AdCacheSlotInfo& { return AdCacheSlots::POOL1_VIDEOS; },
            [&]() -> const AdLocationInfo& { return AdLocations::REVIVAL_VIDEOS; });
        const std::string video = R"({"placementId": "v1", "adType": 1})";
        phone.Post("CallbackOnAdWatched", video);
        phone.Post("CallbackOnAdWatched", video);
        EXPECT_TRUE(phone.heard->lines.empty()) << "nothing until the close";
        phone.Post("CallbackOnAdClosed", video);
        phone.Post("CallbackOnAdClosed", video);
        // An interstitial is dismissed in the same way, with no payment.
        phone.Post("CallbackOnAdClosed", R"({"placementId": "i1", "adType": 0})");
        EXPECT_EQ(phone.heard->lines, (std::vector<std::string>{"watched revival_videos", "dismissed Video",
                                                                "dismissed Video", "dismissed Interstitial"}));
    });
}

// The part before the first dot is compared as a number: 12 passes against 8, though as text "12"
// would sort before "8". A version that gives no number is let through and not refused.
TEST(NetworkPlatforms, AnIphoneNeedsAtLeastTheMajorVersionUnlessItsVersionIsNoNumber) {
    const struct {
        const char* version;
        bool supported;
    } cases[] = {{"7.1.2", false}, {"7", false}, {"8.0", true}, {"12.4", true}, {"", true}, {"beta.1", true}};
    for (const auto& [version, supported] : cases) {
        InFreshProcess([&] {
            const ScratchFolder folder;
            Folders::SetData(folder.Path());
            DeviceStandIn::Install();
            NativeBridge::SetScript(DeviceUtilityAndroid::NATIVE_CLASS, "getOSVersion",
                                    Unowned([&](const ValueList&) { return Value(version); }));
            EXPECT_EQ(IosMajorVersionAtLeast(8), supported) << version;
        });
    }
}

}  // namespace
}  // namespace zemlin
