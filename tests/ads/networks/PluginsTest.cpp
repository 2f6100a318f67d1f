#include <string>

#include <gtest/gtest.h>

#include "ads/networks/chartboost/Chartboost.h"
#include "ads/networks/chartboost/ChartboostBridges.h"
#include "ads/networks/supersonic/Supersonic.h"
#include "ads/networks/supersonic/SupersonicBridges.h"
#include "data/options/AgeRestriction.h"
#include "engine/platform/Folders.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/native/NativeClass.h"
#include "foundation/time/CDateTime.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// The members are built in declaration order before the constructor body runs, so the folder
// exists by the time its path is handed out. The call listener keeps a pointer to this object, so
// a Phone must stay where it was built for as long as native calls can arrive.
struct Phone {
    Phone() {
        // The data folder is set before the save manager starts, so that a save path taken from it
        // leads into this phone's scratch folder.
        Folders::SetData(folder.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
        NativeBridge::OnCall().Add(Unowned([this](const NativeCall& call) {
            // Only method calls on the two Android classes are kept. Constructors, field writes
            // and the iPhone libraries leave no trace in the list.
            if (call.kind == NativeCall::Kind::Method && (call.className == SupersonicAndroid::NATIVE_CLASS ||
                                                          call.className == ChartboostAndroid::NATIVE_CLASS)) {
                calls.push_back(call.member);
            }
        }));
    }

    const ScratchFolder folder;
    TestScene scene;
    std::vector<std::string> calls;
};

// Neither network is started here, so queries must answer false and commands must return without
// reaching the plug-in.
TEST(NetworkPlugins, AnswerNothingAndCallNothingBeforeTheirStart) {
    InFreshProcess([] {
        Phone phone;
        EXPECT_FALSE(Chartboost::IsInitialized());
        EXPECT_FALSE(Chartboost::HasCachedRewardedVideo("v1"));
        EXPECT_FALSE(Chartboost::HasCachedInterstitial("i1"));
        Chartboost::CacheRewardedVideo("v1");
        Chartboost::ShowInterstitial("i1");
        EXPECT_FALSE(Supersonic::IsInitialized());
        EXPECT_FALSE(Supersonic::IsRewardedVideoAvailable());
        EXPECT_FALSE(Supersonic::IsInterstitialReady());
        Supersonic::ShowRewardedVideo("v1");
        Supersonic::LoadInterstitial();
        // An empty list speaks for method calls only, because the listener in Phone leaves
        // constructors out.
        EXPECT_TRUE(phone.calls.empty());
    });
}

// Android bridges take exactly "true" as success and iPhone bridges exactly "YES", with case
// counting: "True" fails on Android and "yes" on iPhone. An unknown word is not dropped; the event
// is still raised once, carrying false.
TEST(NetworkPlugins, CountOnlyTheirPlatformsExactWordForAStart) {
    const struct {
        bool ios;
        const char* text;
        bool success;
    } cases[] = {{false, "true", true}, {false, "True", false}, {false, "YES", false},
                 {true, "YES", true},   {true, "true", false},  {true, "yes", false}};
    for (const auto& [ios, text, success] : cases) {
        InFreshProcess([&] {
            Phone phone;
            // Both arms are converted to the interface reference so that the conditional has a
            // single type.
            const Ref<IChartboostPlatformBridge> chartboost =
                ios ? Ref<IChartboostPlatformBridge>(ChartboostIOS::CreatePlugin())
                    : Ref<IChartboostPlatformBridge>(ChartboostAndroid::CreatePlugin());
            const Ref<ISupersonicPlatformBridge> supersonic =
                ios ? Ref<ISupersonicPlatformBridge>(SupersonicIOS::CreatePlugin())
                    : Ref<ISupersonicPlatformBridge>(SupersonicAndroid::CreatePlugin());
            auto chartboostStarted = phone.scene.Record(chartboost->onInitFinished);
            auto supersonicStarted = phone.scene.Record(supersonic->onInitFinished);
            auto available = phone.scene.Record(supersonic->onRewardedVideoAvailabilityChanged);
            NativeBridge::Post("ChartboostBridgeReceiver", "callback_onInitFinished", text);
            NativeBridge::Post("SupersonicBridgeReceiver", "callback_onInitFinished", text);
            // The start callback has one name on both platforms, but the availability callback is
            // named differently on each, so a bridge listening for the wrong name would leave the
            // count at zero.
            NativeBridge::Post(
                "SupersonicBridgeReceiver",
                ios ? "callback_onVideoAvailabilityChanged" : "callback_onRewardedVideoAvailabilityChanged", text);
            phone.scene.Step(2);
            ASSERT_EQ(chartboostStarted.Count(), 1);
            EXPECT_EQ(std::get<0>(chartboostStarted.Raises()[0]), success) << text;
            ASSERT_EQ(supersonicStarted.Count(), 1);
            EXPECT_EQ(std::get<0>(supersonicStarted.Raises()[0]), success) << text;
            ASSERT_EQ(available.Count(), 1);
            EXPECT_EQ(std::get<0>(available.Raises()[0]), success) << text;
        });
    }
}

TEST(ChartboostBridges, StartASessionWithTheEnginesVersionAndNothingElse) {
    // An empty member name stands for the constructor call, which is expected on Android only. On
    // iPhone the session start must be the only call, even though a debug function is registered
    // below as well.
    const struct {
        bool ios;
        std::vector<std::string> calls;
    } cases[] = {{false, {"", "debugLogsEnabled", "startSession"}}, {true, {"_chartboostplugin_startSession"}}};
    for (const auto& [ios, expected] : cases) {
        InFreshProcess([&] {
            Phone phone;
            // Set before the session starts, so that the version passed on can be compared with a
            // known text.
            SystemFacts::Current().engineVersion = "2026.1.4";
            // Gives the iPhone library functions with empty bodies to call. The plus sign turns
            // each captureless lambda into a plain function pointer.
            NativeClass<int>(ChartboostIOS::NATIVE_LIBRARY)
                .StaticMethod(
                    "_chartboostplugin_setDebugLogEnabled", +[](bool) {})
                .StaticMethod(
                    "_chartboostplugin_startSession",
                    +[](const std::string&, const std::string&, const std::string&) {});
            std::vector<NativeCall> calls;
            // Added before the bridge is created, otherwise the Android constructor call would be
            // missed. Unlike the list in Phone, this one takes every kind of call on either
            // platform and keeps the arguments.
            NativeBridge::OnCall().Add(Unowned([&calls](const NativeCall& call) {
                if (call.className == ChartboostAndroid::NATIVE_CLASS ||
                    call.className == ChartboostIOS::NATIVE_LIBRARY) {
                    calls.push_back(call);
                }
            }));
            const Ref<IChartboostPlatformBridge> chartboost =
                ios ? Ref<IChartboostPlatformBridge>(ChartboostIOS::CreatePlugin())
                    : Ref<IChartboostPlatformBridge>(ChartboostAndroid::CreatePlugin());
            chartboost->StartSession("app", "signature", true);
            std::vector<std::string> members;
            for (const NativeCall& call : calls) {
                members.push_back(call.member);
            }
            EXPECT_EQ(members, expected) << (ios ? "iPhone" : "Android") << ": the constructor, then as listed";
            // The last call is the session start. The version is its third argument, and the size
            // check keeps index 2 in range.
            ASSERT_GE(calls.back().arguments.size(), 3u);
            EXPECT_EQ(calls.back().arguments[2].AsText(), "2026.1.4");
        });
    }
}

TEST(Supersonic, StartsOnceAndHasAVideoOnlyWhileTheNetworkLastSaidSo) {
    InFreshProcess([] {
        Phone phone;
        AgeRestriction::RegisterUserBirthday(DateTime(2018, 1, 1));
        AgeRestriction::RegisterConsent(true);
        // The native calls expected below are those for a restricted player, so the test stops
        // here if birthday and consent do not add up to a restriction.
        ASSERT_TRUE(AgeRestriction::isRestricted());
        auto started = phone.scene.Record(Supersonic::onInitFinished);
        Supersonic::Init("key", "user");
        Supersonic::Init("other", "user");
        phone.scene.Step(2);
        EXPECT_EQ(started.Count(), 1) << "the second start changes nothing";
        // There is a single "init" although Init ran twice: the second call, even with another
        // key, gets no further than the wrapper.
        EXPECT_EQ(phone.calls, (std::vector<std::string>{"init", "setMediationSegment", "setDebugLogsEnabled",
                                                         "shouldTrackNetworkState"}));
        EXPECT_FALSE(Supersonic::IsRewardedVideoAvailable()) << "until the network has told";
        EXPECT_TRUE(phone.scene.RunUntil([] { return Supersonic::IsRewardedVideoAvailable(); }, 3s));
        NativeBridge::Post("SupersonicBridgeReceiver", "callback_onRewardedVideoAvailabilityChanged", "false");
        phone.scene.Step(2);
        // Cleared after the message has been handled, so that whatever is in the list afterwards
        // was caused by the query alone. The answer must come from the last availability message.
        phone.calls.clear();
        EXPECT_FALSE(Supersonic::IsRewardedVideoAvailable());
        EXPECT_TRUE(phone.calls.empty()) << "without asking the network";
    });
}

TEST(Supersonic, StartsAgainAfterTheNetworkFailedToStart) {
    InFreshProcess([] {
        Phone phone;
        int starts = 0;
        // Refuses the first start and accepts later ones. The answer is posted, not delivered, so
        // it reaches the wrapper in the next step, after Init has returned. The counter is
        // captured by reference and has to outlive the script.
        NativeBridge::SetScript(SupersonicAndroid::NATIVE_CLASS, "init", Unowned([&starts](const ValueList&) {
                                    ++starts;
                                    NativeBridge::Post("SupersonicBridgeReceiver", "callback_onInitFinished",
                                                       starts == 1 ? "false" : "true");
                                    return Value();
                                }));
        auto finished = phone.scene.Record(Supersonic::onInitFinished);
        Supersonic::Init("key", "user");
        phone.scene.Step(2);
        ASSERT_EQ(finished.Count(), 1);
        EXPECT_FALSE(std::get<0>(finished.Raises().back()));
        // A failed start must leave the wrapper as not started, since that is what lets the next
        // Init through to the plug-in.
        EXPECT_FALSE(Supersonic::HasStarted());

        Supersonic::Init("key", "user");
        phone.scene.Step(2);
        ASSERT_EQ(finished.Count(), 2) << "a second start is answered too";
        EXPECT_TRUE(std::get<0>(finished.Raises().back()));
        EXPECT_TRUE(Supersonic::HasStarted());

        Supersonic::Init("key", "user");
        phone.scene.Step(2);
        // Neither number moves on the third Init: the plug-in is not called and no further event
        // is raised.
        EXPECT_EQ(starts, 2) << "a network that has started is not started again";
        EXPECT_EQ(finished.Count(), 2);
    });
}

}  // namespace
}  // namespace zemlin
