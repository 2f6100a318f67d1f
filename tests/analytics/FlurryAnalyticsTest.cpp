#include <functional>

#include <gtest/gtest.h>

#include "analytics/sdk/FlurryAnalytics.h"
#include "analytics/sdk/FlurryAnalyticsAndroid.h"
#include "analytics/sdk/FlurryAnalyticsIOS.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeBridge.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

void CallEverythingButStart() {
    FlurryAnalytics::EndSession();
    FlurryAnalytics::LogEvent("Run");
    FlurryAnalytics::LogEventWithParams("Run", {});
    FlurryAnalytics::LogTimedEvent("Run");
    FlurryAnalytics::LogTimedEventWithParams("Run", {});
    FlurryAnalytics::EndTimedEvent("Run");
    FlurryAnalytics::LogPageView();
    FlurryAnalytics::LogError("Fall", "Off the track", "Physics");
    FlurryAnalytics::SetUserId("ann");
    FlurryAnalytics::SetAge(30);
    FlurryAnalytics::SetGender(Gender::Unknown);
    FlurryAnalytics::SetContinueSessionMillis(10000);
    FlurryAnalytics::SetCaptureUncaughtExceptions(true);
    FlurryAnalytics::EnableNativeLogs(true);
}

TEST(FlurryAnalytics, OnlySettingsGetThroughBeforeTheFirstSessionAndEverythingAfterIt) {
    const struct {
        PlatformKind platform;
        int settings;
        int others;  // The start of the session is one.
        bool supported;
    } cases[] = {
        {PlatformKind::Android, 6, 9, true},
        {PlatformKind::iOS, 5, 8, true},
        {PlatformKind::MacEditor, 0, 0, true},
        {PlatformKind::Linux, 0, 0, false},
    };
    for (const auto& [platform, settings, others, supported] : cases) {
        SCOPED_TRACE(EnumName(platform));
        InFreshProcess([&] {
            TestScene scene;
            DeviceStandIn::Install();
            SystemFacts::Current().platform = platform;
            int calls = 0;
            NativeBridge::OnCall().Add(Unowned([&calls](const NativeCall&) { ++calls; }));

            CallEverythingButStart();
            EXPECT_EQ(std::exchange(calls, 0), settings);

            FlurryAnalytics::StartSession("KEY");
            CallEverythingButStart();
            EXPECT_EQ(calls, settings + others);
            EXPECT_EQ(FlurryAnalytics::wasInitialized(), supported);
            EXPECT_EQ(FlurryAnalytics::isSupportedOnPlatform(), supported);
        });
    }
}

TEST(FlurryAnalytics, ParametersTravelAsOneJsonObject) {
    TestScene scene;
    DeviceStandIn::Install();
    FlurryAnalytics::StartSession("KEY");
    NativeCall last;
    NativeBridge::OnCall().Add(Unowned([&last](const NativeCall& call) { last = call; }));

    FlurryAnalytics::LogEventWithParams("Run", {{"board", "\"Red\""}, {"coins", "3"}});

    EXPECT_EQ(last.member, "logEventWithParams");
    EXPECT_EQ(last.arguments.at(0).AsText(), "Run");
    std::string json = last.arguments.at(1).AsText();
    std::erase_if(json, [](unsigned char character) { return std::isspace(character); });
    EXPECT_EQ(json, R"({"board":"\"Red\"","coins":"3"})");

    FlurryAnalytics::LogTimedEventWithParams("Run", {});
    EXPECT_EQ(last.member, "logTimedEventWithParams");
    json = last.arguments.at(1).AsText();
    std::erase_if(json, [](unsigned char character) { return std::isspace(character); });
    EXPECT_EQ(json, "{}");
}

TEST(FlurryAnalytics, NumbersTakeTheWidthsThatEachPlatformExpects) {
    const struct {
        PlatformKind platform;
        const char* method;
        std::function<void()> call;
        ValueList arguments;
    } cases[] = {
        {PlatformKind::Android, "setAge", [] { FlurryAnalytics::SetAge(30); }, {std::int32_t{30}}},
        {PlatformKind::Android, "setGender", [] { FlurryAnalytics::SetGender(Gender::Unknown); }, {std::int32_t{-1}}},
        {PlatformKind::Android,
         "setContinueSessionMillis",
         [] { FlurryAnalytics::SetContinueSessionMillis(10000); },
         {std::int64_t{10000}}},
        {PlatformKind::iOS, "flurrySetAge", [] { FlurryAnalytics::SetAge(30); }, {std::int32_t{30}}},
        {PlatformKind::iOS, "flurrySetGender", [] { FlurryAnalytics::SetGender(Gender::Male); }, {std::int32_t{1}}},
        {PlatformKind::iOS,
         "flurrySetContinueSessionMillis",
         [] { FlurryAnalytics::SetContinueSessionMillis(10000); },
         {std::int32_t{10000}}},
        {PlatformKind::iOS,
         "flurryStartSession",
         [] { FlurryAnalytics::StartSession("KEY"); },
         {"KEY", false, "1.2.3"}},
    };
    for (const auto& [platform, method, call, arguments] : cases) {
        SCOPED_TRACE(method);
        InFreshProcess([&] {
            TestScene scene;
            DeviceStandIn::Install();
            SystemFacts::Current().platform = platform;
            SystemFacts::Current().applicationVersion = "1.2.3";
            std::vector<NativeCall> calls;
            NativeBridge::OnCall().Add(Unowned([&calls](const NativeCall& made) {
                if (made.className == FlurryAnalyticsAndroid::NATIVE_CLASS ||
                    made.className == FlurryAnalyticsIOS::NATIVE_LIBRARY) {
                    calls.push_back(made);
                }
            }));

            call();

            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].member, method);
            ASSERT_EQ(calls[0].arguments.size(), arguments.size());
            for (std::size_t index = 0; index < arguments.size(); ++index) {
                EXPECT_EQ(calls[0].arguments[index].Kind(), arguments[index].Kind()) << index;
                EXPECT_TRUE(calls[0].arguments[index] == arguments[index]) << index;
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
