#include <gtest/gtest.h>

#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "net/signin/SignInPhone.h"
#include "net/signin/google/AndroidGoogleSignInBridge.h"
#include "net/signin/google/GoogleSignInErrorCode.h"
#include "net/signin/google/GoogleSignInPlugin.h"
#include "standin/device/PhoneAccounts.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Code = GoogleSignInErrorCode;
using Request = Shared<GoogleSignInPluginRequest>;

constexpr const char* RECEIVER = "AndroidGoogleSignInBridge";
const PhoneAccounts::GoogleAccount ANN{.userId = "4711", .displayName = "Ann", .photoUrl = "https://p.example/ann"};

/// The phone's sign-in service calls `answer` in place of the method, and takes the request.
void Script(const char* method, std::function<void()> answer, bool accepts = true) {
    NativeBridge::SetScript(AndroidGoogleSignInBridge::NATIVE_CLASS, method,
                            Unowned([answer, accepts](const ValueList&) {
                                answer();
                                return Value(accepts);
                            }));
}

/// Its sign-in answers with that text.
void AnswerSignIn(const char* method, std::string payload) {
    Script(method, [payload] { NativeBridge::Post(RECEIVER, "OnGoogleSignInResultReceived", payload); });
}

struct GoogleSignInTest : testing::Test, Object {
    /// An Android phone, whose plug-in is made at the first sign-in.
    struct Phone : SignInPhone {
        Phone() : SignInPhone(PlatformKind::Android) {}

        Request SignIn(bool silent) {
            GoogleSignInPlugin::Init();
            return SignInWithGoogle(silent);
        }
    };

    Request SignIn(bool silent) { return phone.SignIn(silent); }
    void Finish(const RoutineHandle& routine) { phone.Finish(routine); }

    Phone phone;
    TestScene& scene = phone.scene;
};

// A sign-out keeps the owner's account on the phone, so that the prompt, the phone's account picker, offers it again;
// a phone without an account can only close the prompt.
TEST(GoogleSignIn, ThePhoneComesWithItsOwnerWhomThePromptOffersAgainAfterASignOutAndRemembersAPlayerAcrossARestart) {
    InFreshProcess([] {
        GoogleSignInTest::Phone phone;
        GoogleSignInPlugin::Init();
        EXPECT_TRUE(GoogleSignInPlugin::isSupported());
        EXPECT_FALSE(GoogleSignInPlugin::instance()->profileIsUpdated());
        const Request owner = phone.SignIn(true);
        ASSERT_TRUE(owner->profile);
        EXPECT_EQ(owner->profile->userId, PhoneAccounts::GoogleAccount{}.userId);
        phone.Finish(GoogleSignInPlugin::instance()->SignOut({}, {}));
        EXPECT_EQ(phone.SignIn(true)->errorCode, Code::SIGN_IN_REQUIRED);
        const Request picked = phone.SignIn(false);
        ASSERT_TRUE(picked->profile);
        EXPECT_EQ(picked->profile->userId, PhoneAccounts::GoogleAccount{}.userId);
        EXPECT_EQ(phone.SignIn(true)->errorCode, Code::SUCCESS) << "The picked account is signed in.";

        PhoneAccounts::SignInToGoogle(std::nullopt);
        const Request nothingToPick = phone.SignIn(false);
        EXPECT_EQ(nothingToPick->errorCode, Code::SIGN_IN_CANCELLED);
        EXPECT_EQ(nothingToPick->profile, std::nullopt);
        PhoneAccounts::SignInToGoogle(PhoneAccounts::GoogleAccount{});
        PhoneAccounts::AnswerGooglePrompt(std::nullopt);
        EXPECT_EQ(phone.SignIn(false)->errorCode, Code::SIGN_IN_CANCELLED) << "The player closes the picker.";

        PhoneAccounts::AnswerGooglePrompt(ANN);
        const Request prompted = phone.SignIn(false);
        ASSERT_TRUE(prompted->profile);
        EXPECT_EQ(prompted->errorCode, Code::SUCCESS);
        EXPECT_EQ(prompted->profile->userId, "4711");
        EXPECT_EQ(prompted->profile->displayName, "Ann");
        EXPECT_FALSE(prompted->profile->serverAuthCode.empty());
        EXPECT_TRUE(GoogleSignInPlugin::instance()->isSignedIn());
    });
    InFreshProcess([] {
        GoogleSignInTest::Phone phone;
        const Request silent = phone.SignIn(true);
        ASSERT_TRUE(silent->profile);
        EXPECT_EQ(silent->profile->userId, "4711");
        phone.Finish(GoogleSignInPlugin::instance()->SignOut({}, {}));
        EXPECT_FALSE(GoogleSignInPlugin::instance()->isSignedIn());
        EXPECT_EQ(phone.SignIn(true)->errorCode, Code::SIGN_IN_REQUIRED);
    });
    InFreshProcess([] {
        GoogleSignInTest::Phone phone;
        EXPECT_EQ(phone.SignIn(true)->errorCode, Code::SIGN_IN_REQUIRED) << "The sign-out should last.";
    });
}

TEST(GoogleSignIn, EveryAnswerCompletesTheRequestAlsoOneThatHoldsNothing) {
    const struct {
        const char* name;
        std::function<void()> script;
        int code;
        bool hasProfile;
    } cases[] = {
        {"refused", [] { Script("signIn", [] {}, false); }, Code::CANCELED, false},
        {"empty", [] { AnswerSignIn("signIn", ""); }, Code::INTERNAL_ERROR, false},
        {"not JSON", [] { AnswerSignIn("signIn", "{\"errorCode\": 0, \"profile\""); }, Code::INTERNAL_ERROR, false},
        {"no object", [] { AnswerSignIn("signIn", "[0]"); }, Code::INTERNAL_ERROR, false},
        {"an error", [] { AnswerSignIn("signIn", R"({"errorCode": 7, "errorMessage": "No network"})"); }, 7, false},
        {"an empty profile",
         [] { AnswerSignIn("signIn", R"({"profile": {"userId": "", "displayName": null}, "errorCode": 0})"); },
         Code::SUCCESS, false},
        {"a profile",
         [] { AnswerSignIn("signIn", R"({"profile": {"userId": "9", "serverAuthCode": "c"}, "extra": 1})"); },
         Code::SUCCESS, true},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            GoogleSignInTest::Phone phone;
            GoogleSignInPlugin::Init();
            row.script();
            const CapturedConsole console;
            int handled = 0;
            phone.Finish(GoogleSignInPlugin::instance()->SignIn(
                {}, Unowned([&](const Request& request) {
                    ++handled;
                    EXPECT_EQ(request->errorCode, row.code) << row.name;
                    EXPECT_EQ(request->profile.has_value(), row.hasProfile) << row.name;
                })));
            EXPECT_EQ(handled, 1) << row.name;
            EXPECT_EQ(console.CountOf("[GoogleSignIn] Error signing in: "), row.code == Code::SUCCESS ? 0 : 1)
                << row.name;
            EXPECT_TRUE(GoogleSignInPlugin::instance()->profileIsUpdated()) << row.name;
        });
    }
}

TEST_F(GoogleSignInTest, ARefusedSignOutLeavesThePlayerSignedIn) {
    PhoneAccounts::AnswerGooglePrompt(ANN);
    GoogleSignInPlugin::Init();
    SignIn(false);
    Script("signOut", [] {}, false);
    const Request request = MakeShared<GoogleSignInPluginRequest>();
    Finish(GoogleSignInPlugin::instance()->SignOut(request, {}));
    EXPECT_EQ(request->errorCode, Code::CANCELED);
    EXPECT_TRUE(GoogleSignInPlugin::instance()->isSignedIn());
}

TEST_F(GoogleSignInTest, TheProfileEventFollowsChangesOnly) {
    GoogleSignInPlugin::Init();
    const auto updates = scene.Record(GoogleSignInPlugin::instance()->profileUpdated);
    const std::string same = R"({"profile": {"userId": "9", "displayName": "Bo", "serverAuthCode": "one"}})";
    AnswerSignIn("silentSignIn", same);
    SignIn(true);
    SignIn(true);
    EXPECT_EQ(updates.Count(), 1);
    AnswerSignIn("silentSignIn", R"({"profile": {"userId": "9", "displayName": "Bo", "serverAuthCode": "two"}})");
    SignIn(true);
    EXPECT_EQ(updates.Count(), 2);
    AnswerSignIn("silentSignIn", R"({"errorCode": 4})");
    SignIn(true);
    ASSERT_EQ(updates.Count(), 3);
    EXPECT_EQ(std::get<0>(updates.Raises()[2])->serverAuthCode, "two");
    EXPECT_EQ(std::get<1>(updates.Raises()[2]), std::nullopt);
}

TEST_F(GoogleSignInTest, EachKindOfRequestWaitsForThePendingOne) {
    int signIns = 0;
    Script("signIn", [&] { ++signIns; });
    const Ref<AndroidGoogleSignInBridge> bridge = AndroidGoogleSignInBridge::Create();
    const auto first = MakeShared<GoogleSignInRequest>();
    const auto second = MakeShared<GoogleSignInRequest>();
    const auto signOut = MakeShared<GoogleSignOutRequest>();
    bridge->SignIn(first, false);
    const RoutineHandle waiting = bridge->SignIn(second, false);
    bridge->SignOut(signOut);
    scene.Step(3);
    EXPECT_EQ(signIns, 1);
    EXPECT_TRUE(scene.RunUntil([&] { return signOut->done; }));  // Another kind goes its own way.

    NativeBridge::Post(RECEIVER, "OnGoogleSignInResultReceived", R"({"errorCode": 5})");
    scene.Step(2);
    EXPECT_TRUE(first->done);
    EXPECT_EQ(first->result->errorCode, 5);
    EXPECT_EQ(signIns, 2);
    EXPECT_FALSE(second->done);
    NativeBridge::Post(RECEIVER, "OnGoogleSignInResultReceived", R"({"errorCode": 6})");
    EXPECT_TRUE(scene.RunUntil([&] { return !waiting.IsRunning(); }));
    EXPECT_EQ(second->result->errorCode, 6);

    NativeBridge::Post(RECEIVER, "OnGoogleSignInResultReceived", R"({"errorCode": 7})");  // Nobody waits for it.
    scene.Step();
}

TEST_F(GoogleSignInTest, AServiceThatNeverAnswersIsGivenUpOnExceptWhileThePlayerIsAtThePrompt) {
    int silentSignIns = 0;
    Script("silentSignIn", [&] { ++silentSignIns; });
    Script("signIn", [] {});
    Script("signOut", [] {});
    const Ref<AndroidGoogleSignInBridge> bridge = AndroidGoogleSignInBridge::Create();
    const auto quiet = MakeShared<GoogleSignInRequest>();
    const auto next = MakeShared<GoogleSignInRequest>();
    const auto signOut = MakeShared<GoogleSignOutRequest>();
    const float asked = Time::Real();
    bridge->SignIn(quiet, true);
    bridge->SignIn(next, true);
    bridge->SignOut(signOut);
    EXPECT_TRUE(scene.RunUntil([&] { return quiet->done; }, 12s));
    EXPECT_GE(Time::Real() - asked, GoogleSignInBridge::ANSWER_TIMEOUT);
    EXPECT_EQ(quiet->result->errorCode, Code::TIMEOUT);
    EXPECT_TRUE(signOut->done && signOut->canceled);
    scene.Step(2);
    EXPECT_EQ(silentSignIns, 2);  // The slot is free again.
    EXPECT_TRUE(scene.RunUntil([&] { return next->done; }, 12s));
    EXPECT_EQ(next->result->errorCode, Code::TIMEOUT);

    const auto prompt = MakeShared<GoogleSignInRequest>();
    bridge->SignIn(prompt, false);
    scene.Run(60s);
    EXPECT_FALSE(prompt->done);
    NativeBridge::Post(RECEIVER, "OnGoogleSignInResultReceived", R"({"errorCode": 12501})");
    EXPECT_TRUE(scene.RunUntil([&] { return prompt->done; }));
    EXPECT_EQ(prompt->result->errorCode, Code::SIGN_IN_CANCELLED);
}

TEST_F(GoogleSignInTest, AConnectionThatIsNeverMadeIsGivenUpOn) {
    Script("connect", [] {});
    GoogleSignInPlugin::Init();
    const auto request = MakeShared<GoogleSignInPluginRequest>();
    request->silent = true;
    const RoutineHandle signIn = GoogleSignInPlugin::instance()->SignIn(request, {});
    EXPECT_TRUE(scene.RunUntil([&] { return !signIn.IsRunning(); }, 12s));
    EXPECT_EQ(request->errorCode, Code::TIMEOUT);
    EXPECT_FALSE(GoogleSignInPlugin::instance()->isSignedIn());
}

TEST_F(GoogleSignInTest, ASuspendedConnectionCancelsConnectingUntilItIsBack) {
    Script("connect", [] {});
    const Ref<AndroidGoogleSignInBridge> bridge = AndroidGoogleSignInBridge::Create();
    NativeBridge::Post(RECEIVER, "OnGoogleConnectionSuspended", R"({"cause": 2})");
    scene.Step();
    const auto cancelled = MakeShared<GoogleConnectRequest>();
    bridge->Connect(cancelled);
    EXPECT_TRUE(cancelled->done && cancelled->canceled && !cancelled->result);

    NativeBridge::Post(RECEIVER, "OnGoogleConnected");
    scene.Step();
    const auto failed = MakeShared<GoogleConnectRequest>();
    bridge->Connect(failed);
    NativeBridge::Post(RECEIVER, "OnGoogleConnectionFailed", R"({"errorCode": 9, "errorMessage": "Invalid"})");
    EXPECT_TRUE(scene.RunUntil([&] { return failed->done; }));
    EXPECT_EQ(failed->result->errorCode, 9);
    EXPECT_EQ(failed->result->errorMessage, "Invalid");

    GoogleSignInPlugin::Init();  // Its own bridge cannot connect either, and says so.
    const CapturedConsole console;
    Script("connect", [] { NativeBridge::Post("AndroidGoogleSignInBridge01", "OnGoogleConnectionFailed", "oops"); });
    const Request request = SignIn(false);
    EXPECT_EQ(request->errorCode, Code::INTERNAL_ERROR);
    EXPECT_EQ(console.CountOf("[GoogleSignIn] Error connecting"), 1);

    NativeBridge::Post("AndroidGoogleSignInBridge01", "OnGoogleConnectionSuspended", R"({"cause": 1})");
    scene.Step();
    EXPECT_EQ(SignIn(false)->errorCode, Code::CANCELED);  // Not connected, and not connecting either.
    EXPECT_EQ(console.CountOf("[GoogleSignIn] Error connecting"), 2);
}

TEST_F(GoogleSignInTest, BridgesAreNumberedAndOneThatCannotStartLeavesNothing) {
    EXPECT_EQ(AndroidGoogleSignInBridge::Create()->Owner().Name(), "AndroidGoogleSignInBridge");
    EXPECT_EQ(AndroidGoogleSignInBridge::Create()->Owner().Name(), "AndroidGoogleSignInBridge01");

    NativeBridge::SetScript(AndroidGoogleSignInBridge::NATIVE_CLASS, "init",
                            Unowned([](const ValueList&) { return Value(false); }));
    const int objects = Scene::ObjectCount();
    EXPECT_THROW(AndroidGoogleSignInBridge::Create(), NotSupportedError);
    EXPECT_EQ(Scene::ObjectCount(), objects);

    const CapturedConsole console;
    GoogleSignInPlugin::Init();  // Without a bridge, requests still end.
    const Request request = SignIn(false);
    EXPECT_EQ(request->errorCode, Code::API_UNAVAILABLE);
    EXPECT_EQ(request->errorMessage, AndroidGoogleSignInBridge::INIT_FAILED);
    EXPECT_EQ(console.CountOf(AndroidGoogleSignInBridge::INIT_FAILED), 1);
}

}  // namespace
}  // namespace zemlin
