#include <gtest/gtest.h>

#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/web/Web.h"
#include "net/device/notifications/AndroidNotification.h"
#include "net/device/notifications/AndroidNotifications.h"
#include "net/device/notifications/LocalNotificationsManager.h"
#include "net/device/notifications/Notifications.h"
#include "net/device/notifications/NotificationsObserver.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Token = std::optional<std::string>;

struct NotificationsTest : testing::Test, Object {
    NotificationsTest() { DeviceStandIn::Install(); }

    // Posts the payload as the native side would; the step delivers it.
    void Push(const std::string& payload) {
        NativeBridge::Post("NotificationsMessageHelper", "OnNotificationReceived", payload);
        scene.Step();
    }

    TestScene scene;
};

TEST(AndroidNotification, ReadsOnlyValuesOfTheRightKind) {
    const AndroidNotification whole(R"({"alert": "Hello", "badge": 3, "sound": "cpush.wav"})");
    EXPECT_EQ(whole.alert(), "Hello");
    EXPECT_EQ(whole.badge(), 3);
    EXPECT_EQ(whole.sound(), "cpush.wav");
    // Keys are matched with their case.
    EXPECT_TRUE(whole["ALERT"].IsNull());

    // The values are a number as text, a number in place of text, a fraction, a list and JSON
    // wrapped in a string. None is converted: the alert stays unset and the badge 0.
    for (const char* payload : {R"({"badge": "3", "alert": 1})", R"({"badge": 2.5})", "[1]", R"("{\"badge\": 3}")"}) {
        const AndroidNotification odd(payload);
        EXPECT_EQ(odd.alert(), std::nullopt) << payload;
        EXPECT_EQ(odd.badge(), 0) << payload;
    }
}

TEST_F(NotificationsTest, StartsOnceAndHoldsWhatComesUntilCleared) {
    const Ref<INotifications> service = Notifications::Init(false);
    EXPECT_THROW(Notifications::Init(false), InvalidOperationError);
    EXPECT_TRUE(Notifications::instance() == service);
    EXPECT_TRUE(service->areNotificationsEnabled());

    Push(R"({"alert": "one"})");
    Push(R"({"alert": "two"})");
    // Pushes are kept in the order they came, counted from 0. With two held, both 2 and -1 are out
    // of range.
    EXPECT_EQ((*service)[1]->alert(), "two");
    EXPECT_THROW((*service)[2], ArgumentRangeError);
    EXPECT_THROW((*service)[-1], ArgumentRangeError);
    service->ClearNotifications();
    EXPECT_EQ(service->count(), 0);
}

TEST_F(NotificationsTest, OverlappingRequestsAreAllAnsweredOnALaterFrame) {
    const Ref<INotifications> service = Notifications::Init(false);
    std::vector<Token> ids;
    std::vector<bool> outcomes;
    // The first request has no handler. It still needs its routine to end, but adds nothing to the
    // ids, which is why two are expected from three requests.
    std::vector<RoutineHandle> waits{service->RegisterForRemoteNotifications(nullptr)};
    for (int request = 0; request < 2; ++request) {
        waits.push_back(service->RegisterForRemoteNotifications({this, [&](const Token& id) { ids.push_back(id); }}));
    }
    // The id is already there before any frame has passed, although the handlers have not been
    // called. It is read now because it is found as the old id once the service is unregistered.
    const std::string id = service->registrationId();
    for (int request = 0; request < 2; ++request) {
        waits.push_back(
            service->UnregisterForRemoteNotifications({this, [&](bool success) { outcomes.push_back(success); }}));
    }
    // Checked before the scene is stepped: none of the five requests may finish inside its own
    // call, even those that overlap another.
    EXPECT_TRUE(std::ranges::all_of(waits, &RoutineHandle::IsRunning));

    scene.Step(2);
    EXPECT_TRUE(std::ranges::none_of(waits, &RoutineHandle::IsRunning));
    EXPECT_NE(id, "");
    EXPECT_EQ(ids, (std::vector<Token>{id, id}));
    EXPECT_EQ(outcomes, (std::vector{true, true}));
    EXPECT_EQ(service->oldRegistrationId(), id);
}

TEST_F(NotificationsTest, WithoutASignalRequestsFailButEnd) {
    Web::SetReachability(Reachability::None);
    const Ref<INotifications> service = Notifications::Init(false);
    // Both start without a value, so a value afterwards shows that the handler was called and the
    // request did not just stop.
    Token id;
    std::optional<bool> outcome;
    service->RegisterForRemoteNotifications({this, [&](const Token& answer) { id = answer; }});
    service->UnregisterForRemoteNotifications({this, [&](bool success) { outcome = success; }});
    scene.Step(2);
    EXPECT_EQ(id, "");
    EXPECT_EQ(outcome, false);
    EXPECT_NE(service->errorMessage(), "");
    EXPECT_FALSE(service->isErrorUserRecoverable());
    // The error cannot be recovered by the user, so this call must simply return.
    service->HandleUserRecoverableError();
}

TEST_F(NotificationsTest, TheVideoReminderIsAtSevenOnTheLocalClockWhenTheClocksChange) {
    WallClock::SetZone("Europe/Copenhagen");
    WallClock::Set(DateTime(2026, 3, 29, 20, 0, 0, DateKind::Utc));
    const Ref<INotifications> service = Notifications::Init(false);
    const auto calls = scene.Record(NativeBridge::OnCall());
    service->ScheduleLocalNotification(LocalNotificationsManager::GetNextNotificationTimeForVideos(), "Title", "Text",
                                       "cpush.wav");
    // The native side takes milliseconds since 1970 in UTC. Copenhagen is two hours ahead once
    // summer time has begun on 29 March 2026, so seven in the evening is 17:00 UTC. The winter
    // offset of one hour would give 18:00.
    constexpr std::int64_t FIVE_PM_UTC = 1'774'803'600'000;
    EXPECT_TRUE(std::get<0>(calls.Raises().back()).arguments == (ValueList{FIVE_PM_UTC, "Title", "Text", "cpush.wav"}));

    const CapturedConsole console;
    service->ClearAllLocalNotifications();
    service->EnableLocalNotificationLogs();
    // The same call as before the logs were enabled. The count of one shows that the first was
    // silent.
    service->ClearAllLocalNotifications();
    EXPECT_EQ(console.CountOf("[AndroidNotifications] "), 1);
}

TEST_F(NotificationsTest, APlatformWithoutAServiceAnswersAtOnceAndOnlyLogs) {
    SystemFacts::Current().platform = PlatformKind::Linux;
    const Ref<INotifications> service = Notifications::Init(false);
    // Starts with a text that no service gives, so that an unset value afterwards proves the
    // handler ran.
    Token id = "unanswered";
    // The handle is null because no routine was started, and the answer is read without a step.
    EXPECT_TRUE(service->RegisterForRemoteNotifications({this, [&](const Token& answer) { id = answer; }}).IsNull());
    EXPECT_EQ(id, std::nullopt);

    const CapturedConsole console;
    service->ScheduleLocalNotification(DateTime(2026, 1, 2), "Title", "Quiet", "");
    service->EnableLocalNotificationLogs();
    service->ScheduleLocalNotification(DateTime(2026, 1, 2), "Title", "Loud", "");
    EXPECT_EQ(console.CountOf("Quiet"), 0);
    // The date is written with the month first: 01/02/2026 is the second of January.
    EXPECT_EQ(console.CountOf("Local notification was scheduled for 01/02/2026 00:00:00 with message: Loud"), 1);
}

TEST_F(NotificationsTest, TheObserverAnnouncesTheOpeningAndWhatComesLater) {
    const CapturedConsole console;
    // Scripted ahead of Init, so that the payload is there whenever the service asks for it.
    NativeBridge::SetScript(AndroidNotifications::REMOTE_NATIVE_CLASS, "takeOpeningPayload",
                            [](const ValueList&) { return R"({"message": "Hi", "userInfo": {"jobid": "7"}})"; });
    Notifications::Init(false);
    // The listeners are attached after Init but before the first step. The opening is announced on
    // that step, so they do not miss it.
    const auto pressed = scene.Record(NotificationsObserver::instance()->onNotificationPressed);
    const auto received = scene.Record(NotificationsObserver::instance()->onNotificationReceived);
    const auto duplicate = scene.Add<NotificationsObserver>();
    scene.Step();
    // The second observer removes itself, and the reference to it becomes false. The first one
    // goes on working, as the events below show.
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(console.CountOf("There is more than one NotificationsObserver in the scene!"), 1);
    ASSERT_EQ(pressed.Count(), 1);
    EXPECT_EQ(std::get<0>(pressed.Raises()[0]).message, "Hi");
    EXPECT_EQ(std::get<0>(pressed.Raises()[0]).userInfo["jobid"].AsText(), "7");

    // A field of the wrong kind is dropped by itself: the number leaves the message unset and the
    // list leaves userInfo null, while the type still arrives.
    Push(R"({"type": "job", "message": 5, "userInfo": [1]})");
    ASSERT_EQ(received.Count(), 1);
    const Notification& record = std::get<0>(received.Raises()[0]);
    EXPECT_EQ(record.type, "job");
    EXPECT_EQ(record.message, std::nullopt);
    EXPECT_TRUE(record.userInfo.IsNull());
}

}  // namespace
}  // namespace zemlin
