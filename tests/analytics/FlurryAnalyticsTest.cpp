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

// Makes six settings calls (user, age, gender, continuation, crash capture, native logs) and eight
// others, with no start. The counts in the test below rest on this list, so a call added here
// changes the numbers there.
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
    // std::isspace is undefined for negative values, which a plain char can hold for non-ASCII
    // text, hence the unsigned parameter. Spaces inside quoted JSON texts go too, so the expected
    // texts must hold none.
    std::erase_if(text, [](unsigned char character) { return std::isspace(character); });
    return text;
}

// Android lets six settings through before the session. After it come the start, the eight other
// calls and the six settings again: 9 + 6 = 15. On iOS neither the end of the session nor crash
// capture has a native call, which leaves 5 before and 8 + 5 = 13 after.
TEST(FlurryAnalytics, OnlySettingsGetThroughBeforeTheFirstSessionAndEverythingAfterIt) {
    const struct {
        PlatformKind platform;
        int settings;
        int others;  // The start of the session is one.
        // Support and native calls are separate matters: the Mac editor counts as supported and
        // initialized although nothing reaches the bridge there.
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
            // No filter by class here, so a native call from any other part of the program would
            // upset the counts.
            NativeBridge::OnCall().Add(Unowned([&calls](const NativeCall&) { ++calls; }));

            CallEverythingButStart();
            // Reads the count and sets it back to zero in one step, so that the second check
            // covers just the calls from StartSession on.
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
    // Events are dropped before the first session, so it has to be started first. The listener is
    // added afterwards and sees the events alone.
    FlurryAnalytics::StartSession("KEY");
    NativeCall last;
    NativeBridge::OnCall().Add(Unowned([&last](const NativeCall& call) { last = call; }));

    // The quotes inside the first value must come out escaped, or the text would no longer be
    // valid JSON.
    FlurryAnalytics::LogEventWithParams("Run", {{"board", "\"Red\""}, {"coins", "3"}});

    EXPECT_EQ(last.member, "logEventWithParams");
    EXPECT_EQ(last.arguments.at(0).AsText(), "Run");
    EXPECT_EQ(WithoutSpaces(last.arguments.at(1).AsText()), R"({"board":"\"Red\"","coins":"3"})");

    // An empty map still travels as a second argument that holds an empty object; the argument is
    // not left out.
    FlurryAnalytics::LogTimedEventWithParams("Run", {});
    EXPECT_EQ(last.member, "logTimedEventWithParams");
    EXPECT_EQ(WithoutSpaces(last.arguments.at(1).AsText()), "{}");
}

// Each row gives one call and the native call expected from it on Android and on iOS. The two
// differ in more than the prefix of the name: the iOS start also takes a flag and the application
// version, its error call leaves out the third text, and the continuation time is 64 bits wide on
// Android but 32 on iOS.
TEST(FlurryAnalytics, EachCallReachesItsNativeNameWithArgumentsOfTheWidthThatEachPlatformExpects) {
    struct Native {
        const char* method;  // Null where that platform's side is not called at all.
        ValueList arguments;
    };
    // Written without spaces, because the text that was sent is stripped of its spacing before the
    // two are compared.
    const ValueList runWithParameters = {"Run", R"({"a":"1"})"};
    // clang-format off
    const struct {
        const char* what;
        std::function<void()> call;
        Native android;
        Native iOS;
    } cases[] = {
        {"start", [] { FlurryAnalytics::StartSession("KEY"); },
            {"startSession", {"KEY"}}, {"flurryStartSession", {"KEY", false, "1.2.3"}}},
        {"end", [] { FlurryAnalytics::EndSession(); }, {"endSession", {}}, {nullptr, {}}},
        {"event", [] { FlurryAnalytics::LogEvent("Run"); }, {"logEvent", {"Run"}}, {"flurryLogEvent", {"Run"}}},
        {"event with parameters", [] { FlurryAnalytics::LogEventWithParams("Run", {{"a", "1"}}); },
            {"logEventWithParams", runWithParameters}, {"flurryLogEventWithParams", runWithParameters}},
        {"timed event", [] { FlurryAnalytics::LogTimedEvent("Run"); },
            {"logTimedEvent", {"Run"}}, {"flurryLogTimedEvent", {"Run"}}},
        {"timed event with parameters", [] { FlurryAnalytics::LogTimedEventWithParams("Run", {{"a", "1"}}); },
            {"logTimedEventWithParams", runWithParameters}, {"flurryLogTimedEventWithParams", runWithParameters}},
        {"end of a timed event", [] { FlurryAnalytics::EndTimedEvent("Run"); },
            {"endTimedEvent", {"Run"}}, {"flurryEndTimedEvent", {"Run"}}},
        {"page view", [] { FlurryAnalytics::LogPageView(); }, {"onPageView", {}}, {"flurryOnPageView", {}}},
        {"error", [] { FlurryAnalytics::LogError("Fall", "Off the track", "Physics"); },
            {"onError", {"Fall", "Off the track", "Physics"}}, {"flurryLogError", {"Fall", "Off the track"}}},
        {"user", [] { FlurryAnalytics::SetUserId("ann"); }, {"setUserId", {"ann"}}, {"flurrySetUserId", {"ann"}}},
        {"age", [] { FlurryAnalytics::SetAge(30); },
            {"setAge", {std::int32_t{30}}}, {"flurrySetAge", {std::int32_t{30}}}},
        {"unknown gender", [] { FlurryAnalytics::SetGender(Gender::Unknown); },
            {"setGender", {std::int32_t{-1}}}, {"flurrySetGender", {std::int32_t{-1}}}},
        {"gender", [] { FlurryAnalytics::SetGender(Gender::Male); },
            {"setGender", {std::int32_t{1}}}, {"flurrySetGender", {std::int32_t{1}}}},
        {"continuation", [] { FlurryAnalytics::SetContinueSessionMillis(10000); },
            {"setContinueSessionMillis", {std::int64_t{10000}}},
            {"flurrySetContinueSessionMillis", {std::int32_t{10000}}}},
        {"crash capture", [] { FlurryAnalytics::SetCaptureUncaughtExceptions(true); },
            {"setCaptureUncaughtExceptions", {true}}, {nullptr, {}}},
        {"native logs", [] { FlurryAnalytics::EnableNativeLogs(true); },
            {"setDebugLogsEnabled", {true}}, {"flurrySetDebugLogsEnabled", {true}}},
    };
    // clang-format on
    for (const auto& [what, call, android, iOS] : cases) {
        for (const auto& [platform, expected] : {std::pair{PlatformKind::Android, android}, {PlatformKind::iOS, iOS}}) {
            SCOPED_TRACE(std::string(EnumName(platform)) + " " + what);
            InFreshProcess([&] {
                TestScene scene;
                DeviceStandIn::Install();
                SystemFacts::Current().platform = platform;
                // The last argument of the iOS start is this version, so it has to be in place
                // before the call.
                SystemFacts::Current().applicationVersion = "1.2.3";
                // The start row has to make the first start itself. The other rows need a session
                // already open, since events do not get through without one.
                if (std::string_view(what) != "start") {
                    FlurryAnalytics::StartSession("KEY");
                }
                std::vector<NativeCall> calls;
                NativeBridge::OnCall().Add(Unowned([&calls](const NativeCall& made) {
                    // Keeps the calls to the service's own two native classes, so that other
                    // traffic on the bridge cannot break the count of one.
                    if (made.className == FlurryAnalyticsAndroid::NATIVE_CLASS ||
                        made.className == FlurryAnalyticsIOS::NATIVE_LIBRARY) {
                        calls.push_back(made);
                    }
                }));

                call();

                // A null method means silence on that platform. The return leaves just the lambda,
                // and the loop goes on with the next pair.
                if (!expected.method) {
                    EXPECT_TRUE(calls.empty());
                    return;
                }
                ASSERT_EQ(calls.size(), 1u);
                EXPECT_EQ(calls[0].kind, NativeCall::Kind::StaticMethod);
                EXPECT_EQ(calls[0].member, expected.method);
                // Stops the row on a different count, because the loop below indexes the recorded
                // arguments by the length of the expected list.
                ASSERT_EQ(calls[0].arguments.size(), expected.arguments.size());
                for (std::size_t index = 0; index < expected.arguments.size(); ++index) {
                    const Value& made = calls[0].arguments[index];
                    // Checks the kind before the value, so a 32-bit 10000 where 64 bits are
                    // expected fails here with the index of the argument.
                    ASSERT_EQ(made.Kind(), expected.arguments[index].Kind()) << index;
                    // JSON objects are compared without spacing, other arguments exactly as they
                    // are: "Off the track" must keep its spaces.
                    if (made.IsText() && made.AsText().starts_with('{')) {
                        EXPECT_EQ(WithoutSpaces(made.AsText()), expected.arguments[index].AsText());
                    } else {
                        EXPECT_TRUE(made == expected.arguments[index]) << index;
                    }
                }
            });
        }
    }
}

}  // namespace
}  // namespace zemlin
