/*
 * Drives log-ins of TarvoAuth and compares three things: the requests that went out, what the
 * caller was told, and the record stored under "tarvoauth". The fixture joins the scripted backend
 * with a fake platform, a clock set to noon and file storage. A usual test queues a token, calls
 * Authenticate, and reads requests, error and Stored(). Restart puts a new auth object over the
 * same storage, so whatever it still knows must have come from the file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ScriptedService.h"
#include "engine/runtime/time/WallClock.h"
#include "net/account/TarvoTag.h"
#include "net/backend/TarvoAuth.h"
#include "net/backend/TarvoAuthRequestExtensions.h"
#include "net/device/DeviceUtility.h"
#include "storage/files/SafeFileSystem.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/FileStorage.h"
#include "support/CapturedConsole.h"
#include "support/web/LoopbackServer.h"
#include "support/web/RawServer.h"

namespace zemlin {
namespace {

// A platform whose user a test can switch or remove. The same text is both the identity and the
// signature, so another user also means another signature.
struct SignIn : ITarvoAuthPlatform {
    std::string name() const override { return "Google"; }
    std::optional<Identity> value() const override {
        return user ? std::optional(Identity{{"id", *user}}) : std::nullopt;
    }
    std::optional<std::string> signature() const override { return user; }
    RoutineHandle UpdateAsync() override { return {}; }

    std::optional<std::string> user = "ann";
};

class TarvoAuthTest : public testing::Test, public ScriptedService {
protected:
    TarvoAuthTest() {
        WallClock::Set(NOON);
        // Request bodies are compared as exact text, so the JSON must be written without line
        // breaks or indentation.
        json->indent = false;
        Restart();
    }

    void Restart() { auth = MakeShared<TarvoAuth>(base, storage, false, json, Platforms{google}); }

    void QueueToken(const std::string& token, const std::string& tag = "tag", WebHeaders headers = {},
                    const std::string& expires = "2030-01-01T13:00:00Z") {
        Queue(200,
              R"({"result":{"accessToken":")" + token + R"(","tarvoId":"id","tarvoTag":")" + tag + R"(","expires":")" +
                  expires + R"("}})",
              std::move(headers));
    }

    // Runs one log-in to its end and gives the outcome. The handler writes to a local variable by
    // reference, so the routine has to be over before this returns; Finish waits for that. The
    // reported error stays in the member for the test to read.
    bool Authenticate() {
        bool succeeded = false;
        EXPECT_TRUE(Finish(auth->AuthenticateAsync({this, [&](bool success, const auto& reported) {
                                                        succeeded = success;
                                                        error = reported;
                                                    }})));
        return succeeded;
    }

    // Reads the file again instead of asking auth, so the checks see what a later start would
    // find.
    PersistentAuthData Stored() const { return storage->Load<PersistentAuthData>("tarvoauth"); }

    using Platforms = std::vector<Shared<ITarvoAuthPlatform>>;
    const DateTime NOON{2030, 1, 1, 12, 0, 0, DateKind::Utc};
    const Shared<TarvoSerializer> json = MakeShared<TarvoSerializer>();
    const Shared<IStorage> storage =
        MakeShared<JsonFileStorage>(MakeShared<SafeFileSystem>(DeviceUtility::GetUserDataPath()), json);
    const Shared<SignIn> google = MakeShared<SignIn>();
    Shared<TarvoAuth> auth;
    std::optional<Backend::Error> error;
};

TEST_F(TarvoAuthTest, LogsInAgainOnlyForAnExpiredTokenOrAnotherUser) {
    QueueToken("one");
    // A second log-in is asked for before the scene has moved on, with one reply in the queue. The
    // two must share a single request, as another one would get a 500 and raise the count checked
    // below.
    auth->AuthenticateAsync(nullptr);
    EXPECT_TRUE(Authenticate());
    EXPECT_EQ(requests.at(0).url, "https://service.example/api/v3/user/login");
    EXPECT_EQ(LastBody(), R"({"Google":{"id":"ann"}})");
    // The new object finds a stored token that is still good for the same user, so it succeeds
    // without a request.
    Restart();
    EXPECT_TRUE(Authenticate());
    EXPECT_EQ(requests.size(), 1u);

    // The stored signature is "ann", so the valid token no longer fits. The new log-in sends the
    // known id along with the new identity, which keeps the account.
    google->user = "bob";
    QueueToken("two");
    EXPECT_TRUE(Authenticate());
    EXPECT_EQ(LastBody(), R"({"tarvoId":"id","Google":{"id":"bob"}})");

    WallClock::Set(NOON + Duration::Hours(1));
    EXPECT_EQ(auth->state(), TarvoAuthState::Expired);
    // An expiry in the year 1 is not taken as it stands: the stored one lies in 2031, the year
    // after the test's clock.
    QueueToken("three", "tag", {}, "0001-01-01T00:00:00Z");
    EXPECT_TRUE(Authenticate());
    // The user is still "bob", whose signature is already stored, so the id alone is sent.
    EXPECT_EQ(LastBody(), R"({"tarvoId":"id"})");
    EXPECT_EQ(Stored().expires.Year(), 2031);
}

TEST_F(TarvoAuthTest, CreatesAnAccountWithoutAPlatformOnlyIfAllowed) {
    google->user.reset();
    EXPECT_FALSE(Authenticate());
    EXPECT_EQ(GetTarvoAuthError(error.value()), TarvoAuthError::NoPlatformsLoggedIn);
    // The refusal is decided locally, before anything is sent.
    EXPECT_TRUE(requests.empty());

    auth->allowAnonymous = true;
    // The server's clock is two minutes ahead of the test's.
    QueueToken("one", "tag", {{"Date", "Tue, 01 Jan 2030 12:02:00 GMT"}});
    EXPECT_TRUE(Authenticate());
    EXPECT_EQ(requests.at(0).url, "https://service.example/api/v3/user/create");
    // The expiry is moved to the local clock and shortened by a minute: 13:00 less 120 s less 60 s
    // is 12:57, or 3420 s after noon.
    EXPECT_NEAR((Stored().expires - NOON).InSeconds(), 3600 - 60 - 120, 1);
}

TEST_F(TarvoAuthTest, ReportsRefusalsGarbageAndTagsThatAreNoFileNames) {
    Queue(409, R"({"error":{"category":"TarvoAuth","code":1016,"message":"Taken"}})");
    EXPECT_FALSE(Authenticate());
    EXPECT_EQ(GetTarvoAuthError(error.value()), TarvoAuthError::GoogleAccountMismatch);

    // A status of 200 is not enough; a body that cannot be read as JSON is an error that still
    // names the status.
    Queue(200, "<html>");
    EXPECT_FALSE(Authenticate());
    EXPECT_TRUE(error.value().ToString().starts_with("HTTP error 200: Authenticate request failed: "));

    // Beside the other accounts' files lie the storage's own copies and slots: "A.1" would be slot 1 of "A", and
    // "A_old" the copy that the last save of "A" replaced. 300 characters make a name that no file system takes.
    const std::string tooLong(MAX_TARVO_TAG_LENGTH + 1, 'a');
    const std::string longest(MAX_TARVO_TAG_LENGTH, 'a');
    for (const std::string& tag :
         {std::string("../x"), std::string(R"(a\\b)"), std::string(R"(a\u0000)"), std::string(R"(a\n)"),
          std::string("A.1"), std::string("A_old"), std::string("A_new"), std::string("A_unreadable"),
          std::string(".."), std::string("a b"), std::string(""), std::string(300, 'x'), tooLong,
          std::string("\u00e9t\u00e9")}) {
        // A new capture for each tag, so that the count of one below belongs to this tag alone.
        const CapturedConsole console;
        QueueToken("one", tag);
        EXPECT_FALSE(Authenticate()) << tag;
        EXPECT_EQ(Stored().state, TarvoAuthState::Error);
        EXPECT_EQ(auth->tarvoTag(), "");
        EXPECT_EQ(console.CountOf("[TarvoAuth] Authenticate request failed: the account tag of "), 1) << tag;
    }
    // A tag of exactly the greatest length is still accepted; the one refused above is a single
    // character longer.
    for (const std::string& tag : {std::string("Ab12"), longest}) {
        QueueToken("one", tag);
        EXPECT_TRUE(Authenticate()) << tag;
        EXPECT_EQ(auth->tarvoTag(), tag);
        // Without this the next round would find a good token, send nothing and keep the old tag.
        auth->Invalidate();
    }
}

TEST_F(TarvoAuthTest, AStoredTagThatIsNoNameLogsInAnew) {
    // Apart from the tag this is a valid log-in, with time left and the right signature, so a
    // state of None can come from the tag alone.
    PersistentAuthData stored{.loginToken = "old",
                              .state = TarvoAuthState::Authorized,
                              .expires = NOON + Duration::Hours(1),
                              .tarvoId = "id",
                              .tarvoTag = "A.1",
                              .signatures = {{"Google", "ann"}}};
    storage->Save("tarvoauth", stored);
    Restart();
    EXPECT_EQ(auth->state(), TarvoAuthState::None);
    EXPECT_EQ(auth->tarvoTag(), "");
    QueueToken("one", "A1");
    EXPECT_TRUE(Authenticate());
    ASSERT_EQ(requests.size(), 1u);
    // The stored id is not sent either: the record is dropped as a whole, not just its tag.
    EXPECT_EQ(LastBody(), R"({"Google":{"id":"ann"}})");
    EXPECT_EQ(auth->tarvoTag(), "A1");
}

TEST_F(TarvoAuthTest, LogsInOverTlsAndTellsWhatWentWrongOnTheWire) {
    const LoopbackServer service(
        [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(R"({"result":{"accessToken":"one","tarvoId":"id","tarvoTag":"tag",)"
                              R"("expires":"2030-01-01T13:00:00Z"}})",
                              "application/json");
        },
        "127.0.0.1");
    Web::ForwardServedHosts(service.Url(), service.CertificateFile());
    ASSERT_TRUE(Authenticate());
    EXPECT_EQ(auth->accessToken(), "one");

    // The code is 0 where no complete HTTP reply was received, and 200 where one came without an
    // envelope. The message is compared as a prefix, since the transport adds its own details. The
    // stall and the cut reply send the same bytes, one of 99 promised, and differ in the flag
    // alone.
    const struct {
        const char* name;
        std::optional<RawServer::Reply> reply;  ///< None: the same server, which is no longer trusted.
        int code;
        const char* message;
    } cases[] = {
        {"refused certificate", std::nullopt, 0, "Error, HTTPException: SSL certificate problem"},
        {"stall", RawServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{", true}, 0, "TimedOut"},
        {"cut reply", RawServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{"}, 0, "Error, HTTPException: "},
        {"garbage", RawServer::Reply{"\x01\xFF garbage\r\n\r\n"}, 0, "Error, HTTPException: "},
        {"no envelope", RawServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n<html>"}, 200, "200: OK"},
    };
    // The stalled case ends by running into this limit, so a long one would hold up the whole
    // test.
    WebClient::SetTimeout(1);
    for (const auto& [name, reply, code, message] : cases) {
        // Drops the token of the log-in above, which would otherwise let Authenticate succeed
        // without touching the wire.
        auth->Reset();
        // Declared outside the expression below so that the server lives until the log-in of this
        // case is over.
        std::optional<RawServer> raw;
        Web::ForwardServedHosts(reply ? raw.emplace(std::vector{*reply}).Url() : service.Url());
        EXPECT_FALSE(Authenticate()) << name;
        EXPECT_EQ(error.value().category, "HTTP") << name;
        EXPECT_EQ(error.value().code, code) << name;
        EXPECT_TRUE(error.value().message.starts_with(std::string("Authenticate request failed: ") + message))
            << name << ": " << error.value().message;
        EXPECT_EQ(Stored().state, TarvoAuthState::Error) << name;
    }
}

TEST_F(TarvoAuthTest, SurvivesAnInterruptedLogInAndKeepsItsFilePrivate) {
    // The record of a log-in that was cut off: marked as running, but with no routine behind it.
    // It must load despite its nulls and must not keep the new object waiting.
    const Value interrupted = ValueMap{{"loginToken", nullptr}, {"state", "Authenticating"}, {"signatures", nullptr}};
    storage->Save("tarvoauth", interrupted);
    const CapturedConsole console;
    Restart();
    EXPECT_EQ(console.CountOf("Load error"), 0);
    QueueToken("one");
    EXPECT_TRUE(Authenticate());

    struct stat file{};
    ASSERT_EQ(stat((DeviceUtility::GetUserDataPath() + "/tarvoauth").c_str(), &file), 0);
    // The mode also holds the file type, so it is masked first; 0600 lets the owner alone read and
    // write.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
}

TEST_F(TarvoAuthTest, SendsARefusedRequestOnceMoreWithANewToken) {
    // The replies are used in the order log-in, refusal, log-in, refusal. The second refusal ends
    // it, so there are four requests and one completion.
    for (const char* token : {"one", "two"}) {
        QueueToken(token);
        Queue(401);
    }
    const Shared<IRequest> request = TarvoWebClient::CreatePost(base);
    int completions = 0;
    EXPECT_TRUE(Finish(SendAuthenticatedAsync(request, auth, {this, [&](auto, bool) { ++completions; }})));
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[3].headers.Find("Authorization"), "TarvoAuth AccessToken=\"two\"");
    EXPECT_EQ(Stored().state, TarvoAuthState::Invalid);

    // The synchronous call cannot log in first, so it throws when the token is invalid, and marks
    // the request as failed.
    EXPECT_THROW(SendAuthenticated(request, *auth), InvalidOperationError);
    EXPECT_EQ(request->state(), RequestState::Error);
    // The queue is empty now, so the log-in itself meets a 500. That error ends up in the request
    // instead of being thrown.
    EXPECT_TRUE(Finish(SendAuthenticatedAsync(request, auth)));
    EXPECT_THROW(std::rethrow_exception(request->exception()), TarvoBackendException);
}

TEST_F(TarvoAuthTest, DetachesPlatformsAndIssuesCodesOverHttpsOnly) {
    QueueToken("one");
    ASSERT_TRUE(Authenticate());
    // The token would travel unencrypted over plain HTTP, so the header is refused.
    EXPECT_THROW(WithTarvoAuth(TarvoWebClient::CreateGet("http://service.example/"), *auth), InvalidOperationError);

    // 14:00 at an offset of +01:00 is 13:00 UTC, an hour after the test's clock.
    Queue(200, R"({"result":{"code":"1234","expires":"2030-01-01T14:00:00+01:00"}})");
    EXPECT_TRUE(Finish(auth->GenerateTemporaryCodeAsync(nullptr)));
    EXPECT_EQ(auth->temporaryCode, "1234");

    QueueToken("two", "other");
    EXPECT_TRUE(Finish(auth->DetachPlatformsAsync({"Google"}, nullptr)));
    EXPECT_EQ(LastBody(), R"({"detach":["Google"]})");
    EXPECT_EQ(Stored().loginToken, "two");
    // The reply names the tag "other", but a detach takes over the new token and leaves the stored
    // tag as it was.
    EXPECT_EQ(Stored().tarvoTag, "tag");
    EXPECT_TRUE(Stored().signatures.empty());
}

}  // namespace
}  // namespace zemlin
