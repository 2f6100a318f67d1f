/*
 * Checks how a web client caches, revalidates, times out, logs and simulates requests. The fixture
 * answers for the host a.test inside the process from a reply that a test sets beforehand, so two
 * sends with a changed reply between them show from the body whether the cache or the server
 * spoke. Where sockets, certificates or broken transfers matter, loopback servers take over. A
 * cache entry is a pair of files, a body and its metadata, which some tests damage, or age by
 * moving the clock, before they send again.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/platform/Files.h"
#include "engine/platform/web/Web.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/runtime/time/WallClock.h"
#include "net/http/RequestExtensions.h"
#include "net/http/message/ResponseExtensions.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "support/web/LoopbackServer.h"
#include "support/web/RawServer.h"

namespace zemlin {
namespace {

using Flags = WebClient::ClearCacheFlags;

constexpr float DAY = 24 * 3600;

// Counts from the wall clock at the moment of the call, so a header built after the clock was
// moved lies ahead of the new time.
std::string InSeconds(double seconds) {
    return (WallClock::Utc() + Duration::Seconds(seconds)).ToString("R");
}

// Folds a request into one comparable text: the body on success, the status message otherwise. A
// successful reply with an empty body gives an empty text.
std::string Outcome(const Shared<IRequest>& request) {
    return request->isSuccessful() ? AsString(*request->response()).value_or("") : request->statusMessage();
}

class WebClientTest : public testing::Test, public Object {
protected:
    WebClientTest() {
        DeviceStandIn::Install();
        // The handler copies the reply at each request, not when it is installed, so Answer works
        // for the next exchange. A send answered from a fresh entry never gets here and leaves
        // received unchanged.
        Web::Serve("a.test", {this, [this](const WebRequest& request) {
                                  received.push_back(request.headers);
                                  return reply;
                              }});
    }

    // Replaces the reply as a whole: headers of the previous answer, such as its ETag, do not
    // linger.
    void Answer(int code, std::string_view body, WebHeaders headers = {}) {
        reply = {.code = code, .headers = std::move(headers), .body = ToBytes(body)};
    }

    static Shared<IRequest> Get(const std::string& path = "/") { return WebClient::CreateGet("http://a.test" + path); }
    static std::vector<std::string> CachedFiles() { return Files::List(WebClient::cachePath()); }

    /// Every call of the handler.
    std::vector<std::string> SendAndRun(const Shared<IRequest>& request, WebClient::SendOptions options = {}) {
        std::vector<std::string> calls;
        // The handler writes into a local by reference, so it has to be heard within the time run
        // below.
        SendAsync(request,
                  {this, [&](const Shared<IRequest>& sent,
                             bool isFromCache) { calls.push_back(Outcome(sent) + (isFromCache ? " (cached)" : "")); }},
                  options);
        // Outlasts the timeouts of one to three seconds that tests set, and leaves room for a
        // second call to show up if a request were reported twice.
        scene.Run(5s);
        return calls;
    }

    TestScene scene;
    CapturedConsole console;
    WebReply reply;
    std::vector<WebHeaders> received;
};

TEST_F(WebClientTest, RevalidatesOverASocketAndServesWhatIsUnchanged) {
    std::atomic<int> exchanges = 0;
    const LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        ++exchanges;
        // Both validators must come back. If one were missing, the full reply would go out again
        // without Expires, and the third round would need a third exchange.
        if (request.get_header_value("If-None-Match") == "\"v1\"" &&
            request.get_header_value("If-Modified-Since") == "Wed, 01 May 2024 13:45:10 GMT") {
            response.status = 304;
            response.headers = {{"Expires", InSeconds(3600)}, {"Other", "new"}};
        } else {
            response.headers = {
                {"ETag", "\"v1\""}, {"Last-Modified", "Wed, 01 May 2024 13:45:10 GMT"}, {"Other", "old"}};
            response.set_content("body", "text/plain");
        }
    });
    // Round 1 fills the cache. Round 2 has no expiry to go by and asks, and the 304 brings an
    // Expires one hour ahead. Round 3 relies on that and stays at 2 exchanges. The other header of
    // the 304 does not replace the stored "old".
    for (const int expectedExchanges : {1, 2, 2}) {
        const auto request = Send(WebClient::CreateGet(server.Url()));
        EXPECT_EQ(Outcome(request), "body");
        EXPECT_EQ(request->response()->headers()["Other"], "old");
        EXPECT_EQ(exchanges, expectedExchanges);
    }
}

TEST_F(WebClientTest, ServesAnEntryUntilItExpires) {
    Answer(200, "old", {{"Expires", InSeconds(3600)}});
    EXPECT_THAT(SendAndRun(Get()), testing::ElementsAre("old"));
    // Pins the name under which this address is stored, and that the metadata lies beside the body
    // with a suffix.
    const std::string entry = WebClient::cachePath() + "/594E1FD4857370FE6AC20405CF92D82FF2329AAA";
    EXPECT_THAT(CachedFiles(), testing::ElementsAre(entry, entry + ".metadata"));

    Answer(200, "new");
    EXPECT_THAT(SendAndRun(Get()), testing::ElementsAre("old (cached)"));
    EXPECT_EQ(Outcome(Send(Get(), {.disableCache = true})), "new");
    // Moves exactly to the expiry, from where the entry no longer counts as fresh. The missing
    // "(cached)" below shows that the server was asked.
    RealClock::Pass(3600);
    EXPECT_THAT(SendAndRun(Get()), testing::ElementsAre("new"));
}

TEST_F(WebClientTest, KeepsNeitherPostsNorWhatBelongsToAnAccount) {
    Answer(200, "private", {{"Expires", InSeconds(3600)}});
    Send(WebClient::CreatePost("http://a.test/"));
    Send(WithHeader(Get(), "Authorization", "secret"));
    EXPECT_THAT(CachedFiles(), testing::IsEmpty());

    // Now a fresh public copy exists for the same address. A request that carries an account must
    // still pass it by and get its own answer.
    Send(Get());
    Answer(200, "mine");
    EXPECT_EQ(Outcome(Send(WithHeader(Get(), "Authorization", "secret"))), "mine");
}

TEST_F(WebClientTest, HonoursVary) {
    // No request sends "Absent", and a header missing on both sides counts as equal, so only the
    // language decides: "de" after "de" finds the copy, "fr" does not. A star matches no request,
    // not even an equal one.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Absent, language", "de", "old"}, {"Absent, language", "fr", "new"}, {"*", "de", "new"}};
    for (const auto& [vary, language, body] : cases) {
        // The rows share one address, so a fresh entry left by the row before could answer the
        // first send and the new Vary would never be stored.
        WebClient::ClearCache(Flags::All);
        Answer(200, "old", {{"Expires", InSeconds(3600)}, {"Vary", vary}});
        Send(WithHeader(Get(), "Language", "de"));
        Answer(200, "new");
        EXPECT_EQ(Outcome(Send(WithHeader(Get(), "Language", language))), body) << vary << language;
    }
}

TEST_F(WebClientTest, FallsBackOnAStaleCopyOnlyWhenAsked) {
    // A tag without an expiry: the copy is kept, but each later send has to ask the server and so
    // meets the failures set up below.
    Answer(200, "stale", {{"ETag", "1"}});
    Send(Get());
    Answer(500, "");
    EXPECT_EQ(Outcome(Send(Get())), "500: Internal Server Error");
    EXPECT_EQ(Outcome(Send(Get(), {.useCacheOnError = true})), "stale");
    // With no copy of this path there is no body that "not modified" could refer to, so the
    // request counts as failed.
    Answer(304, "");
    EXPECT_EQ(Outcome(Send(Get("/never-seen"))), "304: Not Modified");

    Web::SetDelay("a.test", 100);
    WebClient::SetTimeout(2);
    EXPECT_THAT(SendAndRun(Get()), testing::ElementsAre("TimedOut"));
    EXPECT_EQ(console.CountOf("[WebClient] SendRequestAsync Failed: \"http://a.test/\" status: TimedOut"), 1);
    // The request's own limit of 3 seconds goes before the general 2, and must still read 3 after
    // the cached answer was put in.
    const auto rescued = WithTimeout(Get(), 3);
    EXPECT_THAT(SendAndRun(rescued, {.useCacheOnError = true}), testing::ElementsAre("stale (cached)"));
    EXPECT_EQ(Outcome(rescued), "stale") << "The abandoned transfer must not take the answer back.";
    EXPECT_EQ(rescued->timeout(), 3);
}

TEST_F(WebClientTest, StandsInForAFailingSecureServerOnlyWhenAsked) {
    const LoopbackServer secure(
        [](const httplib::Request&, httplib::Response& response) {
            response.set_header("ETag", "1");
            response.set_content("stale", "text/plain");
        },
        "127.0.0.1");
    // The stall and the cut reply both promise nine bytes and send three. Only the flag differs,
    // and with it the outcome: a timeout or a transport error.
    const struct {
        const char* name;
        std::optional<RawServer::Reply> reply;  ///< None: the same server, which is no longer trusted.
        const char* status;
    } cases[] = {
        {"refused certificate", std::nullopt, "Error, HTTPException: SSL certificate problem"},
        {"stall", RawServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nnew", true}, "TimedOut"},
        {"cut reply", RawServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nnew"}, "Error, HTTPException: "},
        {"garbage", RawServer::Reply{"\x01\xFF garbage\r\n\r\n"}, "Error, HTTPException: "},
    };
    WebClient::SetTimeout(1);
    for (const auto& [name, failure, status] : cases) {
        WebClient::ClearCache(Flags::All);
        // Each row first fills the empty cache over a connection whose certificate is accepted, so
        // that there is something to fall back on.
        Web::ForwardServedHosts(secure.Url(), secure.CertificateFile());
        EXPECT_EQ(Outcome(Send(Get())), "stale") << name;

        // Lives to the end of the round, so it serves both sends. For the first row it stays
        // empty, and the same server is used without its certificate file.
        std::optional<RawServer> raw;
        Web::ForwardServedHosts(failure ? raw.emplace(std::vector{*failure}).Url() : secure.Url());
        EXPECT_THAT(Outcome(Send(Get())), testing::StartsWith(status)) << name;
        EXPECT_THAT(SendAndRun(Get(), {.useCacheOnError = true}), testing::ElementsAre("stale (cached)")) << name;
    }
    // One line for each row: the plain sends, which fail as well, must not claim to use the cache.
    EXPECT_EQ(console.CountOf("No response - using cached version"), std::ssize(cases));
}

TEST_F(WebClientTest, SurvivesADamagedOrUnwritableCache) {
    Answer(200, "old", {{"Expires", InSeconds(3600)}});
    Send(Get());
    const std::string body = CachedFiles().at(0);
    Files::WriteText(body + ".metadata", "damaged");
    Answer(200, "new", {{"ETag", "2"}});
    EXPECT_EQ(Outcome(Send(Get())), "new");
    EXPECT_EQ(console.CountOf("Could not load headers for cache: "), 1);

    // A folder under the body's name makes it impossible to write the body there, while the
    // metadata path stays writable.
    Files::Delete(body);
    Files::CreateFolder(body);
    Answer(200, "newer", {{"ETag", "3"}});
    EXPECT_EQ(Outcome(Send(Get())), "newer");
    EXPECT_FALSE(Files::Exists(body + ".metadata")) << "No tag may be stored for a body that was not.";
}

TEST_F(WebClientTest, ABodyWhoseMetadataWasNotWrittenIsVouchedForByNoTag) {
    Answer(200, "old", {{"ETag", "1"}});
    EXPECT_EQ(Outcome(Send(Get())), "old");

    // A disk that takes the new body but not the longer metadata: what a game killed between the two writes leaves.
    Answer(200, "new", {{"ETag", "2"}, {"Padding", std::string(4096, 'x')}});
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    rlimit small = unlimited;
    small.rlim_cur = 1024;
    // Going over the file size limit raises a signal that ends the process by default. Ignored, it
    // turns into a failed write that the client can handle.
    const auto wasHeard = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_EQ(Outcome(Send(Get())), "new");
    // Only the soft limit was lowered, so it may be raised again. It goes back before the signal
    // does, and before the ASSERT, which could leave the test early.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, wasHeard);
    ASSERT_EQ(AsText(Files::Read(CachedFiles().at(0))), "new");

    Answer(304, "");
    received.clear();
    const auto request = Send(Get());
    // Tag 1 belongs to the old body. Sent now, it could draw a 304 that passes off the new body as
    // the old one's match.
    EXPECT_EQ(received.at(0).Find("If-None-Match"), std::nullopt);
    EXPECT_FALSE(request->isSuccessful());
}

TEST_F(WebClientTest, ClearsOldExpiredAndDamagedEntries) {
    const auto store = [&](const char* name, WebHeaders headers) {
        Answer(200, name, std::move(headers));
        Send(Get(std::string("/") + name));
    };
    // Gives the body texts, which are the entries' names, and a dash for each metadata file, so
    // half an entry left behind would show.
    const auto clear = [&](Flags flags) {
        WebClient::ClearCache(flags, 28 * DAY);
        std::vector<std::string> bodies;
        for (const std::string& file : CachedFiles()) {
            bodies.push_back(file.ends_with(".metadata") ? "-" : Files::ReadText(file));
        }
        return bodies;
    };
    store("damaged", {{"ETag", "1"}});
    Files::WriteText(CachedFiles().at(1), "");
    store("old", {{"ETag", "1"}});
    RealClock::Pass(28 * DAY);
    store("expired", {{"Expires", InSeconds(60)}});
    store("recent", {{"ETag", "1"}});
    RealClock::Pass(DAY);

    // By now "old" is 29 days of age and "recent" one. The expired entry outlived its 60 seconds,
    // and the one with emptied metadata goes along with it. Age counts only once Old is asked for,
    // against 28 days.
    EXPECT_THAT(clear(Flags::Expired), testing::UnorderedElementsAre("old", "-", "recent", "-"));
    EXPECT_THAT(clear(Flags::Expired | Flags::Old), testing::ElementsAre("recent", "-"));
    EXPECT_THAT(clear(Flags::All), testing::IsEmpty());
}

TEST_F(WebClientTest, TellsTheDeviceTimeOnlyWhereItIsCarried) {
    WallClock::SetZone("Europe/Copenhagen");
    WallClock::Set(DateTime(2024, 5, 1, 11, 45, 10, DateKind::Utc));
    Answer(200, "");
    Send(Get());
    // Carrying the header, even empty, is what asks for the time. Copenhagen is two hours ahead of
    // UTC in May, so 11:45:10 becomes 13:45:10+02:00.
    Send(WithHeader(Get(), "Tarvo-Device-Time", ""));
    EXPECT_FALSE(received.at(0).Find("Tarvo-Device-Time"));
    EXPECT_EQ(received.at(1).Find("Tarvo-Device-Time"), "\"2024-05-01T13:45:10+02:00\"");
}

TEST_F(WebClientTest, SendsFromManyThreadsWithoutFramesAndWithoutThrowing) {
    const LoopbackServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_header("ETag", "1");
        response.set_content("body", "text/plain");
    });
    // The result is dropped: the call is made here so that the first one happens before the
    // threads start.
    WebClient::cachePath();
    std::atomic<int> asExpected = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 8; ++thread) {
        // Each comparison adds 0 or 1, so eight threads with two sends reach 16. An exception
        // leaving a thread would end the whole process.
        threads.emplace_back([&] {
            asExpected += Outcome(Send(WebClient::CreateGet(server.Url()))) == "body";
            asExpected += Send(WithMaxBackOffTime(WebClient::CreatePost("http://localhost:1"), 9))->state() ==
                          RequestState::Error;
        });
    }
    std::ranges::for_each(threads, &std::thread::join);
    EXPECT_EQ(asExpected, 16);
    // All threads ask for one address, which leaves one body and one metadata file. The failed
    // posts leave none.
    EXPECT_EQ(CachedFiles().size(), 2u);
}

TEST_F(WebClientTest, SimulatesOutcomesByWeight) {
    // The first number is the weight. The negative one counts as nothing, so the canceled result
    // is never drawn, and the error has 1 part in 4: about 250 of 1000 draws. The tolerance of 80
    // is more than five standard deviations, which are about 14.
    const SimulatedRequestResults results = MakeShared<std::vector<SimulatedRequestResult>>();
    *results = {{-5, 9, RequestState::Canceled},
                {1, 2, RequestState::Error, std::make_exception_ptr(IoError("down"))},
                {3, 2, RequestState::Done, nullptr, HTTPFactory::CreateResponse({}, ToBytes("fine"))}};
    int failures = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const auto request = Get();
        const WebClient::Simulation simulation = WebClient::DoSimulation(request, 1, results);
        simulation.apply();
        const bool fails = simulation.waitTime == 2;
        ASSERT_EQ(Outcome(request), fails ? "Error, IoError: down" : "fine");
        failures += fails;
    }
    EXPECT_NEAR(failures, 250, 80);
    EXPECT_FALSE(WebClient::DoSimulation(Get(), 1, nullptr).apply);
}

TEST_F(WebClientTest, LogsAFailedRequestWithoutTheSecretsOfItsQuery) {
    // The plus and the slash change when escaped, so the raw and the escaped form are different
    // texts and both are searched for.
    const std::string secret = "pr1v4te+K3y/";
    for (const int code : {404, 500}) {
        Answer(code, "");
        SendAndRun(Get("/players/getcountrychangedate?PrivateKey=" + EscapeUrl(secret) + "&ToCountry=DK"));
    }
    // The closing quote right after the path shows that the address was cut before its query.
    EXPECT_EQ(console.CountOf("[WebClient] SendRequestAsync Failed: \"http://a.test/players/getcountrychangedate\" "),
              2);
    for (const std::string& logged : {secret, EscapeUrl(secret), std::string("PrivateKey")}) {
        EXPECT_EQ(console.CountOf(logged), 0) << logged;
    }
}

}  // namespace
}  // namespace zemlin
