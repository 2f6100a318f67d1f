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

/// A text that holds a JSON object, compared without its spacing.
std::string WithoutSpaces(std::string text) {
    std::erase_if(text, [](unsigned char character) { return std::isspace(character); });
    return text;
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
    EXPECT_EQ(WithoutSpaces(last.arguments.at(1).AsText()), R"({"board":"\"Red\"","coins":"3"})");

    FlurryAnalytics::LogTimedEventWithParams("Run", {});
    EXPECT_EQ(last.member, "logTimedEventWithParams");
    EXPECT_EQ(WithoutSpaces(last.arguments.at(1).AsText()), "{}");
}

TEST(FlurryAnalytics, EachCallReachesItsNativeNameWithArgumentsOfTheWidthThatEachPlatformExpects) {
    const struct {
        PlatformKind platform;
        const char* what;
        std::function<void()> call;
        const char* method;  // Null where that platform's side is not called at all.
        ValueList arguments;
    } cases[] = {
        {PlatformKind::Android, "start", [] { FlurryAnalytics::StartSession("KEY"); }, "startSession", {"KEY"}},
        {PlatformKind::iOS,
         "start",
         [] { FlurryAnalytics::StartSession("KEY"); },
         "flurryStartSession",
         {"KEY", false, "1.2.3"}},
        {PlatformKind::Android, "end", [] { FlurryAnalytics::EndSession(); }, "endSession", {}},
        {PlatformKind::iOS, "end", [] { FlurryAnalytics::EndSession(); }, nullptr, {}},
        {PlatformKind::Android, "event", [] { FlurryAnalytics::LogEvent("Run"); }, "logEvent", {"Run"}},
        {PlatformKind::iOS, "event", [] { FlurryAnalytics::LogEvent("Run"); }, "flurryLogEvent", {"Run"}},
        {PlatformKind::Android,
         "event with parameters",
         [] { FlurryAnalytics::LogEventWithParams("Run", {{"a", "1"}}); },
         "logEventWithParams",
         {"Run", R"({"a":"1"})"}},
        {PlatformKind::iOS,
         "event with parameters",
         [] { FlurryAnalytics::LogEventWithParams("Run", {{"a", "1"}}); },
         "flurryLogEventWithParams",
         {"Run", R"({"a":"1"})"}},
        {PlatformKind::Android, "timed event", [] { FlurryAnalytics::LogTimedEvent("Run"); }, "logTimedEvent", {"Run"}},
        {PlatformKind::iOS,
         "timed event",
         [] { FlurryAnalytics::LogTimedEvent("Run"); },
         "flurryLogTimedEvent",
         {"Run"}},
        {PlatformKind::Android,
         "timed event with parameters",
         [] { FlurryAnalytics::LogTimedEventWithParams("Run", {{"a", "1"}}); },
         "logTimedEventWithParams",
         {"Run", R"({"a":"1"})"}},
        {PlatformKind::iOS,
         "timed event with parameters",
         [] { FlurryAnalytics::LogTimedEventWithParams("Run", {{"a", "1"}}); },
         "flurryLogTimedEventWithParams",
         {"Run", R"({"a":"1"})"}},
        {PlatformKind::Android,
         "end of a timed event",
         [] { FlurryAnalytics::EndTimedEvent("Run"); },
         "endTimedEvent",
         {"Run"}},
        {PlatformKind::iOS,
         "end of a timed event",
         [] { FlurryAnalytics::EndTimedEvent("Run"); },
         "flurryEndTimedEvent",
         {"Run"}},
        {PlatformKind::Android, "page view", [] { FlurryAnalytics::LogPageView(); }, "onPageView", {}},
        {PlatformKind::iOS, "page view", [] { FlurryAnalytics::LogPageView(); }, "flurryOnPageView", {}},
        {PlatformKind::Android,
         "error",
         [] { FlurryAnalytics::LogError("Fall", "Off the track", "Physics"); },
         "onError",
         {"Fall", "Off the track", "Physics"}},
        {PlatformKind::iOS,
         "error",
         [] { FlurryAnalytics::LogError("Fall", "Off the track", "Physics"); },
         "flurryLogError",
         {"Fall", "Off the track"}},
        {PlatformKind::Android, "user", [] { FlurryAnalytics::SetUserId("ann"); }, "setUserId", {"ann"}},
        {PlatformKind::iOS, "user", [] { FlurryAnalytics::SetUserId("ann"); }, "flurrySetUserId", {"ann"}},
        {PlatformKind::Android, "age", [] { FlurryAnalytics::SetAge(30); }, "setAge", {std::int32_t{30}}},
        {PlatformKind::iOS, "age", [] { FlurryAnalytics::SetAge(30); }, "flurrySetAge", {std::int32_t{30}}},
        {PlatformKind::Android,
         "gender",
         [] { FlurryAnalytics::SetGender(Gender::Unknown); },
         "setGender",
         {std::int32_t{-1}}},
        {PlatformKind::iOS,
         "gender",
         [] { FlurryAnalytics::SetGender(Gender::Male); },
         "flurrySetGender",
         {std::int32_t{1}}},
        {PlatformKind::Android,
         "continuation",
         [] { FlurryAnalytics::SetContinueSessionMillis(10000); },
         "setContinueSessionMillis",
         {std::int64_t{10000}}},
        {PlatformKind::iOS,
         "continuation",
         [] { FlurryAnalytics::SetContinueSessionMillis(10000); },
         "flurrySetContinueSessionMillis",
         {std::int32_t{10000}}},
        {PlatformKind::Android,
         "crash capture",
         [] { FlurryAnalytics::SetCaptureUncaughtExceptions(true); },
         "setCaptureUncaughtExceptions",
         {true}},
        {PlatformKind::iOS, "crash capture", [] { FlurryAnalytics::SetCaptureUncaughtExceptions(true); }, nullptr, {}},
        {PlatformKind::Android,
         "native logs",
         [] { FlurryAnalytics::EnableNativeLogs(true); },
         "setDebugLogsEnabled",
         {true}},
        {PlatformKind::iOS,
         "native logs",
         [] { FlurryAnalytics::EnableNativeLogs(true); },
         "flurrySetDebugLogsEnabled",
         {true}},
    };
    for (const auto& [platform, what, call, method, arguments] : cases) {
        SCOPED_TRACE(std::string(EnumName(platform)) + " " + what);
        InFreshProcess([&] {
            TestScene scene;
            DeviceStandIn::Install();
            SystemFacts::Current().platform = platform;
            SystemFacts::Current().applicationVersion = "1.2.3";
            if (std::string_view(what) != "start") {
                FlurryAnalytics::StartSession("KEY");
            }
            std::vector<NativeCall> calls;
            NativeBridge::OnCall().Add(Unowned([&calls](const NativeCall& made) {
                if (made.className == FlurryAnalyticsAndroid::NATIVE_CLASS ||
                    made.className == FlurryAnalyticsIOS::NATIVE_LIBRARY) {
                    calls.push_back(made);
                }
            }));

            call();

            if (!method) {
                EXPECT_TRUE(calls.empty());
                return;
            }
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].kind, NativeCall::Kind::StaticMethod);
            EXPECT_EQ(calls[0].member, method);
            ASSERT_EQ(calls[0].arguments.size(), arguments.size());
            for (std::size_t index = 0; index < arguments.size(); ++index) {
                const Value& made = calls[0].arguments[index];
                ASSERT_EQ(made.Kind(), arguments[index].Kind()) << index;
                if (made.IsText() && made.AsText().starts_with('{')) {
                    EXPECT_EQ(WithoutSpaces(made.AsText()), arguments[index].AsText());
                } else {
                    EXPECT_TRUE(made == arguments[index]) << index;
                }
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
