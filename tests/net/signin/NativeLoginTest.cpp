#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analytics/Flurry.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/scene/Time.h"
#include "net/account/Auth.h"
#include "net/backend/TarvoAuth.h"
#include "net/backend/TarvoWebClient.h"
#include "net/signin/GameCenterLogin.h"
#include "net/signin/NativeLogin.h"
#include "net/signin/gamecenter/GameCenterPlugin.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/PhoneAccounts.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

struct NativeLoginTest : testing::Test {
    explicit NativeLoginTest(PlatformKind platform) {
        SystemFacts::Current().platform = platform;
        DeviceStandIn::Install();
        Flurry::StartSession("KEY");
    }

    void Finish(const RoutineHandle& routine) {
        EXPECT_TRUE(scene.RunUntil([&] { return !routine.IsRunning(); }));
    }

    /// What each "Native Login" event that reached the phone's analytics plug-in said of the login.
    std::vector<std::string> NativeLoginsReported() const {
        std::vector<std::string> completed;
        for (const auto& [call] : nativeCalls.Raises()) {
            // The event can arrive under either member name. The name is tested before the
            // arguments are read, because at() throws on a call that has fewer of them.
            const bool hasParameters = call.member == "logEventWithParams" || call.member == "flurryLogEventWithParams";
            if (hasParameters && call.arguments.at(0).AsText() == "Native Login") {
                // A payload without CompletedLogin, or with a value that is not a string, makes
                // the JSON library throw, so the test fails instead of reading an empty answer.
                completed.push_back(nlohmann::json::parse(call.arguments.at(1).AsText()).at("CompletedLogin"));
            }
        }
        return completed;
    }

    // Must stay above nativeCalls, whose initialiser uses it. Both exist before the constructor
    // body runs, so calls made while the analytics session starts are recorded too.
    TestScene scene;
    Recording<const NativeCall&> nativeCalls = scene.Record(NativeBridge::OnCall());
};

struct InTheEditor : NativeLoginTest {
    InTheEditor() : NativeLoginTest(PlatformKind::WindowsEditor) {}
};

struct OnAnAndroidPhone : NativeLoginTest {
    OnAnAndroidPhone() : NativeLoginTest(PlatformKind::Android) {}
};

struct OnAnIPhone : NativeLoginTest {
    OnAnIPhone() : NativeLoginTest(PlatformKind::iOS) {
        TarvoWebClient::InitAutomatically("zemlin_trekkers");
        BackendStandIn::Install();
        SaveManager::Init();
    }
};

// The times bracket both delays: the login is still pending at 0.9 s and over at 1.05 s, the
// logout still pending at 0.4 s and over at 0.55 s.
TEST_F(InTheEditor, AMadeUpPlayerSignsInAfterASecondAndOutAfterHalfOfOne) {
    const auto login = MakeShared<NativeLogin>();
    EXPECT_TRUE(login->isInitialized());
    const RoutineHandle routine = login->LoginAsync(false, false);
    scene.Run(0.9s);
    EXPECT_FALSE(login->isLoggedIn());
    EXPECT_EQ(login->displayName(), "");
    scene.Run(0.15s);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(login->displayName(), "EditorUser");

    login->LogoutAsync();
    scene.Run(0.4s);
    EXPECT_TRUE(login->isLoggedIn());
    scene.Run(0.15s);
    EXPECT_FALSE(login->isLoggedIn());
    EXPECT_TRUE(Auth::instance().allowAnonymous());
}

TEST_F(OnAnAndroidPhone, GoogleIsAskedOnlyAsFarAsAllowedAndACancelIsReportedOnce) {
    PhoneAccounts::SignInToGoogle(std::nullopt);
    const auto login = MakeShared<NativeLogin>();
    const auto cancelled = scene.Record(login->userCanceledLogin);
    // Begun after the login is made, so native calls from its construction are not counted below.
    const auto calls = scene.Record(NativeBridge::OnCall());
    Finish(login->LoginAsync(false, false));
    EXPECT_EQ(calls.Count(), 0);

    // With only the first flag set, a failed login stays quiet: no cancel and no event. With only
    // the second set, the player is asked, and turning that down raises one cancel and reports one
    // "no".
    Finish(login->LoginAsync(true, false));
    EXPECT_FALSE(login->isLoggedIn());
    EXPECT_EQ(cancelled.Count(), 0);
    EXPECT_EQ(NativeLoginsReported(), std::vector<std::string>());
    Finish(login->LoginAsync(false, true));
    EXPECT_EQ(cancelled.Count(), 1);
    EXPECT_EQ(NativeLoginsReported(), std::vector<std::string>{"no"});
    EXPECT_FALSE(Auth::instance().allowAnonymous());

    PhoneAccounts::AnswerGooglePrompt(PhoneAccounts::GoogleAccount{.displayName = "Bea"});
    Finish(login->LoginAsync(true, true));
    EXPECT_EQ(login->displayName(), "Bea");
    EXPECT_EQ(cancelled.Count(), 1);
    Finish(login->LoginAsync(true, true));  // Silently, now that the phone knows her.
    // Two logins have succeeded but there is one "yes": the silent one adds no event.
    EXPECT_EQ(NativeLoginsReported(), (std::vector<std::string>{"no", "yes"}));
}

TEST_F(OnAnIPhone, AGameCenterPlayerGetsABackendAccountUnderTheirAlias) {
    PhoneAccounts::AnswerGameCenterLogin(PhoneAccounts::GameCenterPlayer{});
    const auto authenticated = scene.Record(Auth::authenticated);
    Finish(Auth::Init(true));
    EXPECT_EQ(Auth::displayName(), "robin");
    EXPECT_TRUE(Auth::isAuthorized());
    EXPECT_TRUE(Auth::tarvoAuth()->HasPlatform("GameCenter"));
    EXPECT_FALSE(Auth::tarvoAuth()->HasPlatform("Google"));
    EXPECT_EQ(authenticated.Count(), 1);
    EXPECT_EQ(SaveManager::GetSavedTarvoTag(), Auth::tarvoTag());
    EXPECT_EQ(NativeLoginsReported(), std::vector<std::string>{"no"});  // Asked as the view opens.

    Finish(Auth::SignOut());
    EXPECT_FALSE(Auth::isLoggedIn());
    EXPECT_TRUE(GameCenterPlugin::GetLocalPlayer().authenticated);  // Still signed in to Game Center itself.
}

TEST_F(OnAnIPhone, ClosingTheLoginViewIsRememberedButNoOtherAnswerCounts) {
    Finish(Auth::Init(false));
    EXPECT_EQ(UserSave::nativeLoginCanceledVersion(), Auth::LOGIN_VERSION);
    EXPECT_FALSE(Auth::isLoggedIn());
    EXPECT_EQ(Auth::tarvoAuth()->state(), TarvoAuthState::None);

    const auto login = MakeShared<GameCenterLogin>();
    const auto cancelled = scene.Record(login->userCanceledLogin());
    // This login was made but not asked to sign in, so an answer that arrives now raises no
    // cancel.
    NativeBridge::Post("GameCenterPlugin", "OnGameCenterAuthenticationEvent", "false|2|Closed");
    scene.Step();
    EXPECT_EQ(cancelled.Count(), 0);
}

TEST_F(OnAnIPhone, WaitingForGameCenterCountsGameTimeOnly) {
    // Replaces the native start call with one that does nothing, so no answer comes and the login
    // can end only by giving up.
    NativeBridge::SetScript(GameCenterPlugin::NATIVE_LIBRARY, "_GameCenterInit",
                            Unowned([](const ValueList&) { return Value(); }));
    const auto login = MakeShared<NativeLogin>();
    Time::SetScale(0);
    const RoutineHandle routine = login->LoginAsync(true, true);
    // Ten seconds at scale 0 add nothing to the wait. At scale 1 the login still waits after 4.8 s
    // and has given up after 5.1 s, so the limit lies between the two.
    scene.Run(10s);
    EXPECT_TRUE(routine.IsRunning());
    Time::SetScale(1);
    scene.Run(4.8s);
    EXPECT_TRUE(routine.IsRunning());
    scene.Run(0.3s);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(login->isLoggedIn());
}

}  // namespace
}  // namespace zemlin
