/*
 * Runs the sign-in of a whole game in one process, from the phone's account prompt through the
 * account service to the save file named after the account. A test scripts what the phone and the
 * service will answer, starts Auth::Init and steps frames until its routine ends, then looks at
 * the native calls, the requests, the events and the files. Auth, the save and the phone are
 * reached through static functions, so tests that go through a table give each row a process of
 * its own.
 */
#include <gtest/gtest.h>

#include "engine/platform/Configuration.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/web/Web.h"
#include "net/account/Auth.h"
#include "net/backend/TarvoAuth.h"
#include "net/backend/TarvoWebClient.h"
#include "net/device/DeviceUtility.h"
#include "net/signin/google/AndroidGoogleSignInBridge.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "save/records/CloudData.h"
#include "save/store/SaveManager.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/PhoneAccounts.h"
#include "storage/files/FileUtil.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

const PhoneAccounts::GoogleAccount ANN{.userId = "4711", .displayName = "Ann", .photoUrl = "https://p.example/ann"};
// ScriptAccounts takes over this host, so it has to be the one that the account service address
// names.
constexpr const char* ACCOUNTS_HOST = "accounts.zemlin.example";

/// An Android phone, unless told otherwise, whose game has started its save, with the backend inside the process.
struct Game {
    explicit Game(PlatformKind platform = PlatformKind::Android) {
        // The platform is set before anything else, so the later steps already run on it, and the
        // backend answers before the save starts.
        SystemFacts::Current().platform = platform;
        DeviceStandIn::Install();
        TarvoWebClient::InitAutomatically("zemlin_trekkers");
        BackendStandIn::Install();
        SaveManager::Init();
    }

    /// The Google sign-ins that were asked for, in order.
    std::vector<std::string> SignInCalls() const {
        std::vector<std::string> names;
        // Other native calls are recorded too and skipped here. Both the class and the member must
        // match.
        for (const auto& [call] : calls.Raises()) {
            const bool signsIn = call.member == "silentSignIn" || call.member == "signIn";
            if (call.className == AndroidGoogleSignInBridge::NATIVE_CLASS && signsIn) {
                names.push_back(call.member);
            }
        }
        return names;
    }

    // A routine that does not end fails the test but does not stop it, so the checks that follow
    // still report.
    void Finish(const RoutineHandle& routine) {
        EXPECT_TRUE(scene.RunUntil([&] { return !routine.IsRunning(); }));
    }

    /// The backend's account service gives these replies in turn, the last one again and again.
    void ScriptAccounts(std::vector<std::pair<int, std::string>> replies) {
        Web::Serve(ACCOUNTS_HOST, Unowned([this, replies](const WebRequest& request) {
                       // The number of requests so far picks the reply: with two replies the
                       // requests get the first, the second, the second and so on. The list must
                       // not be empty, or at() throws. A second script on the same game goes on
                       // counting from the requests already recorded.
                       const auto& [status, body] = replies.at(std::min(requests.size(), replies.size() - 1));
                       requests.push_back(request);
                       return WebReply{
                           .code = status, .headers = {{"Content-Type", "application/json"}}, .body = ToBytes(body)};
                   }));
    }

    // The view is not to be kept while further requests come in, as those make the vector grow.
    std::string_view Body(std::size_t index) const { return AsText(requests.at(index).body.value()); }

    TestScene scene;
    // Declared after the scene it is made from, as members are built in this order. It listens
    // before the constructor's body runs, so calls made during the set-up are recorded as well.
    Recording<const NativeCall&> calls = scene.Record(NativeBridge::OnCall());
    std::vector<WebRequest> requests;
};

// Reads the coins from the disk and not from the running save, which shows that they were written
// under this account's tag. The tag "tag2" leads to the file Save/cloudtag2.
int CoinsInCloudFile(const std::string& tag) {
    const std::string path = DeviceUtility::GetUserDataPath() + "/Save/cloud" + tag;
    return FromBson<CloudData>(TarvoSerializer(), FileUtil::Load(path)).coins;
}

// Doubled braces come out as single ones. "TarvoAuth" and 1013 give {"error": {"category":
// "TarvoAuth", "code": 1013, "message": "Conflict"}}, with status 409 whatever the code.
std::pair<int, std::string> ConflictReply(const char* category, int code) {
    return {409, Format(R"({{"error": {{"category": "{0}", "code": {1}, "message": "Conflict"}}}})", category, code)};
}

// A log-in that succeeds, with an expiry far enough ahead for the token to count as valid.
const std::pair<int, std::string> TOKEN_REPLY = {
    200,
    R"({"result": {"accessToken": "t2", "tarvoId": "id2", "tarvoTag": "tag2", "expires": "2099-01-01T00:00:00Z"}})"};

TEST(Auth, ASignInRaisesAuthenticatedAndMovesTheSaveToTheAccountsFile) {
    Game game;
    InventorySave::SetCoins(10);
    // Nobody is signed in on the phone, so the silent attempt finds no account and the prompt has
    // to come up.
    PhoneAccounts::SignInToGoogle(std::nullopt);
    PhoneAccounts::AnswerGooglePrompt(ANN);
    const auto authenticated = game.scene.Record(Auth::authenticated);

    game.Finish(Auth::Init(false));
    EXPECT_EQ(authenticated.Count(), 1);
    EXPECT_TRUE(Auth::isAuthorized());
    EXPECT_TRUE(Auth::isLoggedIn());
    EXPECT_EQ(Auth::displayName(), "Ann");
    const std::string tag = Auth::tarvoTag();
    ASSERT_FALSE(tag.empty());
    EXPECT_EQ(SaveManager::GetSavedTarvoTag(), tag);
    // The file is looked at only after two more frames, which the save gets for writing. The coins
    // were set before there was an account and must turn up in its file.
    game.scene.Step(2);
    EXPECT_EQ(CoinsInCloudFile(tag), 10);
    EXPECT_EQ(InventorySave::coins(), 10);

    game.Finish(Auth::Init(false));  // Back in the game: the same account, with the token it has.
    EXPECT_EQ(authenticated.Count(), 2);
    EXPECT_EQ(Auth::tarvoTag(), tag);
    // Two starts, and the prompt came up in the first alone. All other attempts are silent.
    EXPECT_EQ(game.SignInCalls(),
              (std::vector<std::string>{"silentSignIn", "signIn", "silentSignIn", "silentSignIn", "silentSignIn"}));

    Auth::tarvoAuth()->Invalidate();  // An account that holds a tag but is refused shows none.
    EXPECT_EQ(Auth::tarvoTag(), "");
    EXPECT_FALSE(Auth::tarvoAuth()->tarvoTag().empty());
}

TEST(Auth, PromptsOnlyThoseWhoNeverCancelledUnlessTheyAsk) {
    // Without the user's own request the silent attempt comes first, and the prompt follows only
    // if neither mark is set: 0 stands for never cancelled. A start that the user asked for goes
    // straight to the prompt, although both marks are set.
    const struct {
        bool userActivated;
        int cancelledVersion;
        bool optedOut;
        std::vector<std::string> calls;
    } cases[] = {
        {false, 0, false, {"silentSignIn", "signIn"}},
        {false, 1, false, {"silentSignIn"}},
        {false, 0, true, {"silentSignIn"}},
        {true, 1, true, {"signIn"}},
    };
    for (const auto& row : cases) {
        // The marks are saved and Auth is static, so a row run in the same process would start
        // from what the one before left.
        InFreshProcess([&] {
            Game game;
            PhoneAccounts::SignInToGoogle(std::nullopt);
            UserSave::SetNativeLoginCanceledVersion(row.cancelledVersion);
            PreferencesSave::SetCloudSaveOptedOut(row.optedOut);
            const auto authenticated = game.scene.Record(Auth::authenticated);
            // No answer to the prompt was set up, so even the rows that reach it end without an
            // account.
            game.Finish(Auth::Init(row.userActivated));
            EXPECT_EQ(game.SignInCalls(), row.calls) << row.userActivated << row.cancelledVersion << row.optedOut;
            EXPECT_FALSE(Auth::isAuthorized());
            EXPECT_EQ(authenticated.Count(), 0);
        });
    }
}

TEST(Auth, ACancelledPromptIsRememberedAndNoAccountIsAskedFor) {
    Game game;
    PhoneAccounts::SignInToGoogle(std::nullopt);
    // This reply must never be fetched. It is there so that a request sent by mistake would be
    // counted.
    game.ScriptAccounts({ConflictReply("TarvoAuth", 1000)});
    game.Finish(Auth::Init(false));
    EXPECT_EQ(UserSave::nativeLoginCanceledVersion(), Auth::LOGIN_VERSION);
    EXPECT_TRUE(game.requests.empty());
    EXPECT_EQ(Auth::tarvoAuth()->state(), TarvoAuthState::None);
    // A start without an account is still a finished start: initialized, but not logged in.
    EXPECT_TRUE(Auth::isInitialized());
    EXPECT_FALSE(Auth::isLoggedIn());

    // The remembered version now holds back the prompt, so the second start adds a silent attempt
    // only.
    game.Finish(Auth::Init(false));
    EXPECT_EQ(game.SignInCalls(), (std::vector<std::string>{"silentSignIn", "signIn", "silentSignIn"}));
}

TEST(Auth, LogsInAgainWithoutTheStoredAccountOnlyAfterAConflict) {
    const struct {
        const char* category;
        int code;
        std::size_t logins;
    } cases[] = {
        {"TarvoAuth", 1013, 2}, {"TarvoAuth", 1016, 2}, {"TarvoAuth", 1012, 1},
        {"TarvoAuth", 1017, 1}, {"HTTP", 1014, 1},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Game game;
            PhoneAccounts::AnswerGooglePrompt(ANN);
            game.ScriptAccounts({ConflictReply(row.category, row.code)});
            const auto authenticated = game.scene.Record(Auth::authenticated);
            game.Finish(Auth::Init(true));
            // The script repeats the conflict for good, so a count of 2 also shows that the second
            // refusal is final.
            EXPECT_EQ(game.requests.size(), row.logins) << row.category << row.code;
            EXPECT_EQ(authenticated.Count(), 0);
            EXPECT_EQ(Auth::tarvoAuth()->state(), TarvoAuthState::Error);
        });
    }
}

TEST(Auth, AfterAConflictTheAccountOfTheNewPlayerIsUsed) {
    Game game;
    PhoneAccounts::AnswerGooglePrompt(ANN);
    game.Finish(Auth::Init(true));
    const std::string firstTag = Auth::tarvoTag();
    ASSERT_FALSE(firstTag.empty());

    PhoneAccounts::AnswerGooglePrompt(PhoneAccounts::GoogleAccount{.userId = "815"});
    // From here on the script answers instead of the backend that gave the first tag: one
    // conflict, then a token.
    game.ScriptAccounts({ConflictReply("TarvoAuth", 1015), TOKEN_REPLY});
    const auto authenticated = game.scene.Record(Auth::authenticated);
    game.Finish(Auth::Init(true));
    ASSERT_EQ(game.requests.size(), 2u);
    // The first request still names the stored account. The second leaves it out and goes by the
    // new Google user and the code of that sign-in alone.
    EXPECT_NE(game.Body(0).find("\"tarvoId\""), std::string::npos);
    EXPECT_EQ(game.Body(1).find("\"tarvoId\""), std::string::npos);
    EXPECT_NE(game.Body(1).find("\"815\""), std::string::npos) << game.Body(1);
    EXPECT_NE(game.Body(1).find("\"auth-"), std::string::npos) << game.Body(1);
    EXPECT_EQ(authenticated.Count(), 1);
    EXPECT_EQ(Auth::tarvoTag(), "tag2");
    EXPECT_EQ(SaveManager::GetSavedTarvoTag(), "tag2");
    // The save follows to the new tag, and the previous one is kept on record.
    EXPECT_EQ(SaveManager::GetOldTarvoTags(), firstTag);
}

TEST(Auth, ALogInWhoseTagIsNoPlainNameFailsAndThePlayerKeepsTheRecord) {
    Game game;
    PhoneAccounts::AnswerGooglePrompt(ANN);
    game.Finish(Auth::Init(true));
    const std::string tag = Auth::tarvoTag();
    ASSERT_FALSE(tag.empty());
    InventorySave::SetCoins(10);
    // Written out now, so the first player's file holds the 10 coins before the second log-in
    // could touch it.
    SaveManager::Save();

    // Another player on the phone, whose tag would name the copy that the storage keeps of the first one's file.
    PhoneAccounts::AnswerGooglePrompt(PhoneAccounts::GoogleAccount{.userId = "815"});
    game.ScriptAccounts({{200, R"({"result": {"accessToken": "t2", "tarvoId": "id2", "tarvoTag": ")" + tag +
                                   R"(_old", "expires": "2099-01-01T00:00:00Z"}})"}});
    const CapturedConsole console;
    const auto authenticated = game.scene.Record(Auth::authenticated);
    game.Finish(Auth::Init(true));
    // Gives a save that was wrongly moved the time to reach the disk, where the last check would
    // notice it.
    game.scene.Step(2);
    EXPECT_EQ(authenticated.Count(), 0);
    EXPECT_FALSE(Auth::isAuthorized());
    EXPECT_EQ(console.CountOf("[TarvoAuth] Authenticate request failed: the account tag of"), 1);
    EXPECT_EQ(SaveManager::GetSavedTarvoTag(), tag);
    EXPECT_EQ(InventorySave::coins(), 10);
    EXPECT_EQ(CoinsInCloudFile(tag), 10);
}

TEST(Auth, APlugInThatNeverAnswersHoldsTheStartOnlyForAWhileAndThePlayerGoesOnSignedOut) {
    Game game;
    PhoneAccounts::SignInToGoogle(ANN);
    // The call is accepted, but no result is ever posted. The phone does have an account, so only
    // the missing answer stands in the way.
    NativeBridge::SetScript(AndroidGoogleSignInBridge::NATIVE_CLASS, "silentSignIn",
                            Unowned([](const ValueList&) { return Value(true); }));
    game.ScriptAccounts({TOKEN_REPLY});
    const RoutineHandle start = Auth::Init(false);
    // The start has to give up by itself within these 15 seconds. The token reply above would have
    // let it log in.
    EXPECT_TRUE(game.scene.RunUntil([&] { return !start.IsRunning(); }, 15s));
    EXPECT_FALSE(Auth::isLoggedIn());
    EXPECT_FALSE(Auth::isAuthorized());
    EXPECT_EQ(game.SignInCalls(), std::vector<std::string>{"silentSignIn"});  // No prompt that would hang as well.
    EXPECT_TRUE(game.requests.empty());
}

TEST(Auth, BeforeItsFirstStartItKnowsNobody) {
    Game game;
    Auth::CreateTarvoAuth();
    EXPECT_TRUE(Auth::tarvoAuth());
    EXPECT_FALSE(Auth::isInitialized());
    EXPECT_FALSE(Auth::isLoggedIn());
    EXPECT_EQ(Auth::displayName(), "");
    EXPECT_EQ(Auth::tarvoTag(), "");
    Auth::Reset();
    EXPECT_FALSE(Auth::tarvoAuth());
    // A second reset finds no account object and must still go through.
    Auth::Reset();
}

TEST(Auth, AnAccountServiceWithoutHttpsIsNotAskedAtAll) {
    Game game;
    // Set before the start that reads it. The prompt would be answered with an account, so only
    // the missing https can be what stops the log-in.
    Configuration::Set("backend.accountsUrl", "http://accounts.zemlin.example/");
    PhoneAccounts::AnswerGooglePrompt(ANN);
    const CapturedConsole console;
    game.Finish(Auth::Init(false));
    EXPECT_FALSE(Auth::tarvoAuth());
    EXPECT_FALSE(Auth::isInitialized());
    EXPECT_EQ(console.CountOf("[Auth] No account service at \"http://accounts.zemlin.example/\""), 1);
}

TEST(Auth, WhenNobodySignsInToThePhoneTheStoredAccountIsForgottenUnasked) {
    Game game;
    PhoneAccounts::AnswerGooglePrompt(ANN);
    game.Finish(Auth::Init(false));
    ASSERT_TRUE(Auth::isAuthorized());
    // Signing out of the phone leaves the account stored, which is what the next start has to get
    // rid of.
    game.Finish(Auth::SignOut());

    PhoneAccounts::AnswerGooglePrompt(std::nullopt);
    game.ScriptAccounts({TOKEN_REPLY});
    game.Finish(Auth::Init(true));
    EXPECT_TRUE(game.requests.empty());
    EXPECT_EQ(Auth::tarvoAuth()->state(), TarvoAuthState::None);
    // Asked of the account object itself, since Auth::tarvoTag also gives an empty text for a tag
    // that is held but refused.
    EXPECT_EQ(Auth::tarvoAuth()->tarvoTag(), "");
}

TEST(Auth, InTheEditorAnyoneLogsInAndAResetKeepsTheStoredAccount) {
    Game game(PlatformKind::WindowsEditor);
    game.Finish(Auth::Init(false));
    ASSERT_TRUE(Auth::isAuthorized());
    EXPECT_EQ(Auth::displayName(), "EditorUser");
    EXPECT_TRUE(Auth::tarvoAuth()->platforms().empty());
    const std::string tag = Auth::tarvoTag();

    Auth::Reset();
    EXPECT_FALSE(Auth::tarvoAuth());
    Auth::CreateTarvoAuth();
    // The new object knows the tag at once, without a frame or a request, so it was read from what
    // is stored.
    EXPECT_EQ(Auth::tarvoAuth()->tarvoTag(), tag);
}

TEST(Auth, SigningOutLeavesTheAccountAndAResetForgetsIt) {
    Game game;
    PhoneAccounts::AnswerGooglePrompt(ANN);
    game.Finish(Auth::Init(false));
    ASSERT_TRUE(Auth::isAuthorized());
    game.Finish(Auth::SignOut());
    EXPECT_FALSE(Auth::isLoggedIn());
    EXPECT_TRUE(Auth::isAuthorized());

    // Kept by the test, as the reset makes Auth let go of it and its state could not be seen
    // otherwise.
    const Shared<TarvoAuth> account = Auth::tarvoAuth();
    Auth::Reset();
    EXPECT_EQ(account->state(), TarvoAuthState::None);
    EXPECT_FALSE(Auth::isInitialized());
    Auth::DeleteTarvoAuthDebug();  // Only a debug build may.
    // The stored file is expected to outlast both the reset and the call above.
    EXPECT_TRUE(Files::Exists(DeviceUtility::GetUserDataPath() + "/tarvoauth"));
}

}  // namespace
}  // namespace zemlin
