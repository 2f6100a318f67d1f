/*
 * Sends requests made by HTTPFactory to local servers and to hosts served by the simulated Web,
 * and checks the state, message and body they end with. RawServer replies with prepared bytes, so
 * broken replies can be tried, while LoopbackServer speaks proper HTTP or TLS. Failures may pause
 * a host in Hosts, which is shared by all requests, so a test that sends again to the same host
 * has to clear the pause or wait it out.
 */
#include <gmock/gmock.h>

#include "engine/platform/codecs/Deflate.h"
#include "engine/platform/web/Web.h"
#include "engine/runtime/time/RealClock.h"
#include "net/http/RequestExtensions.h"
#include "net/http/message/ResponseExtensions.h"
#include "net/http/request/Hosts.h"
#include "support/TestScene.h"
#include "support/web/LoopbackServer.h"
#include "support/web/RawServer.h"

namespace zemlin {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Blocks until the request has ended, in success or failure, and hands it back so that a check can
// follow in the same expression.
Shared<IRequest> Fetched(Shared<IRequest> request) {
    request->FetchResponse();
    return request;
}

TEST(EngineRequest, SpeaksTlsToAServerThatItTrusts) {
    const LoopbackServer server(
        [](const httplib::Request& request, httplib::Response& reply) {
            reply.status = 201;
            reply.set_content(request.method + ' ' + request.body, "text/plain");
        },
        "127.0.0.1");
    // This empty reply is not what arrives: once served hosts are forwarded, the server above
    // answers for a.test, as its status 201 shows.
    Web::Serve("a.test", [](const WebRequest&) { return WebReply(); });
    Web::ForwardServedHosts(server.Url(), server.CertificateFile());
    const auto trusted = Fetched(WithContent(HTTPFactory::CreatePut("https://a.test/"), "hello"));
    ASSERT_TRUE(trusted->isSuccessful()) << trusted->statusMessage();
    EXPECT_EQ(trusted->statusMessage(), "201: Created");
    EXPECT_EQ(AsString(*trusted->response()), "PUT hello");
}

TEST(EngineRequest, EndsInAStateWhateverTheServerDoes) {
    enum class Peer { Raw, UntrustedTls, Nobody };
    const LoopbackServer untrusted([](const httplib::Request&, httplib::Response&) {}, "127.0.0.1");
    // Each case names the peer, the start of the expected message and whether the failure pauses
    // the host. A 503 is still a complete reply and leaves the host alone here, even with a
    // Retry-After, whereas a cut, garbled or missing reply pauses it.
    const struct {
        Peer peer;
        RawServer::Reply reply;
        const char* status;
        bool pausesHost;
    } cases[] = {
        {Peer::UntrustedTls, {}, "Error, HTTPException: SSL certificate problem", true},
        {Peer::Nobody, {}, "Error, HTTPException: Failed to connect", true},
        {Peer::Raw,
         {"HTTP/1.1 503 Busy\r\nContent-Length: 0\r\nRetry-After: 9\r\n\r\n"},
         "503: Service Unavailable",
         false},
        {Peer::Raw, {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut"}, "Error, HTTPException: ", true},
        {Peer::Raw, {"\x01\xFF garbage\r\n\r\n"}, "Error, HTTPException: ", true},
        {Peer::Raw, {"HTTP/1.1 600 Odd\r\nContent-Length: 0\r\n\r\n"}, "Error, HTTPException: Unknown error", true},
        {Peer::Raw, {""}, "Error, HTTPException: ", true},
        {Peer::Raw, {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nstall", true}, "TimedOut", true},
    };
    TestScene scene;
    for (const auto& [peer, reply, status, pausesHost] : cases) {
        for (const bool blocks : {true, false}) {
            // Declared outside the expression that fills it, so that the server lives until the
            // request has ended. Each run gets a new one.
            std::optional<RawServer> raw;
            const std::string url = peer == Peer::UntrustedTls ? untrusted.Url()
                                    : peer == Peer::Nobody     ? "http://127.0.0.1:1"
                                                               : raw.emplace(std::vector{reply}).Url();
            // The short limit is for the reply that stalls; the others get ample time, so a slow
            // machine does not turn their errors into TimedOut.
            const auto request = WithTimeout(HTTPFactory::CreateGet(url), reply.staysOpen ? 0.2f : 30);
            // With both bounds at 60 the first failure already pauses the host for a minute, which
            // cannot run out before it is checked.
            WithMinBackOffTime(WithMaxBackOffTime(request, 60), 60);
            WithIgnoreCertificateErrors(request, true);  // Which only the socket transport obeys.
            blocks ? request->FetchResponse() : request->FetchResponseAsync();
            // The asynchronous request needs the scene to keep running in order to finish; the
            // blocking one has finished already.
            ASSERT_TRUE(scene.RunUntil([&] { return request->isFinished(); }, 60s));
            EXPECT_THAT(request->statusMessage(), StartsWith(status)) << url << ' ' << reply.bytes;
            EXPECT_FALSE(request->isSuccessful());
            EXPECT_EQ(Hosts::GetBackOffSeconds("127.0.0.1") > 0, pausesHost) << url << ' ' << reply.bytes;
            // Without this the next case, which uses the same host, would be refused for the pause
            // instead of reaching its server.
            Hosts::DontBackOff("127.0.0.1");
        }
    }
}

TEST(EngineRequest, FailsForSecurityRatherThanFollowARedirectToPlainHttp) {
    const RawServer plain({{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}});
    // Status 307 asks the client to repeat the method and the body, so following it would send the
    // posted code unencrypted.
    const LoopbackServer secure(
        [&](const httplib::Request&, httplib::Response& reply) { reply.set_redirect(plain.Url() + "/x", 307); },
        "127.0.0.1");
    Web::Serve("a.test", [](const WebRequest&) { return WebReply(); });
    Web::ForwardServedHosts(secure.Url(), secure.CertificateFile());
    const auto request = Fetched(WithContent(HTTPFactory::CreatePost("https://a.test/"), R"({"serverAuthCode":"c"})"));
    EXPECT_EQ(request->statusMessage(),
              "Error, HTTPSecurityException: Redirects from secure to insecure sites are not allowed");
    // The message alone would not show that nothing was sent; the plain server must not even see a
    // connection.
    EXPECT_EQ(plain.ConnectionCount(), 0);
}

TEST(EngineRequest, InflatesABodyExactlyOnce) {
    // The content is a gzip file itself, so a second pass would show.
    const Bytes content = Deflate(AsBytes("text"), DeflateFormat::Gzip);
    const std::string packed(AsText(Deflate(content, DeflateFormat::Gzip)));
    // The encoding is spelled in capitals, so it has to be recognised whatever its case.
    const RawServer server(
        {{Format("HTTP/1.1 200 OK\r\nContent-Encoding: GZIP\r\nContent-Length: {0}\r\n\r\n", packed.size()) + packed}});
    for (const bool engineInflates : {true, false}) {
        const auto request = WithHeader(HTTPFactory::CreateGet(server.Url()), "Empty", "");
        EXPECT_EQ(Fetched(WithAcceptGzip(request, engineInflates))->response()->bytes(), content);
        // The header is sent just when the engine is to inflate. The body comes out the same
        // either way, as the response inflates what the engine left packed.
        EXPECT_EQ(Text::Contains(server.Requests().back(), "Accept-Encoding: gzip\r\n"), engineInflates);
        // A header with an empty value is left out of the request.
        EXPECT_THAT(server.Requests().back(), Not(HasSubstr("Empty")));
    }
}

TEST(EngineRequest, RefusesABodyLargerThanItsMaximumWhoeverInflatesIt) {
    constexpr std::size_t MAXIMUM = 1000;
    // A run of one letter packs into far fewer than 1000 bytes, so the Content-Length gives no
    // hint that the body will be one byte too large.
    const std::string packed(AsText(Deflate(Bytes(MAXIMUM + 1, 'z'), DeflateFormat::Gzip)));
    const RawServer server(
        {{Format("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: {0}\r\n\r\n", packed.size()) + packed}});
    const struct {
        bool engineInflates;
        const char* status;
    } cases[] = {
        {true,
         "Error, HTTPException: The reply was refused: it is larger than the 1000 bytes that the request allows."},
        {false, "Error, HTTPException: Response is too large: more than 1000 bytes once inflated"},
    };
    for (const auto& [engineInflates, status] : cases) {
        const auto request =
            WithMaxResponseSize(WithAcceptGzip(HTTPFactory::CreateGet(server.Url()), engineInflates), MAXIMUM);
        EXPECT_EQ(Fetched(request)->statusMessage(), status);
        // The limit is inclusive: 1001 bytes pass a maximum of 1001. The same request is sent
        // again here after its failure.
        EXPECT_EQ(Fetched(WithMaxResponseSize(request, MAXIMUM + 1))->response()->bytes()->size(), MAXIMUM + 1);
    }
}

TEST(EngineRequest, CanBeCanceledAndSentAgain) {
    TestScene scene;
    Web::Serve("a.test", [](const WebRequest& sent) { return WebReply{.code = 200, .body = *sent.body}; });
    Web::SetDelay("a.test", 1);
    const auto request = WithMaxBackOffTime(HTTPFactory::CreatePost("http://a.test"), 60);

    WithContent(request, "first")->FetchResponseAsync();
    // A request that is under way cannot be sent a second time.
    EXPECT_THROW(request->FetchResponse(), InvalidOperationError);
    request->SetState(RequestState::Canceled);
    // Runs past the delay of one second, when the reply would have come, to show that a late reply
    // does not undo the cancellation.
    scene.Run(2s);
    EXPECT_EQ(request->statusMessage(), "Canceled");
    // Canceling does not count as a failure of the host, although the request allows pauses of up
    // to 60 seconds.
    EXPECT_EQ(Hosts::GetBackOffSeconds("a.test"), 0);

    request->FetchResponseAsync();
    scene.Run(0.5s);
    request->SetState(RequestState::Canceled);
    // The first sending would be answered at 1 s and this one, begun at 0.5 s, at 1.5 s. The
    // earlier reply must not end up in the request, so the body has to be "second".
    WithContent(request, "second")->FetchResponseAsync();
    scene.Run(2s);
    ASSERT_TRUE(request->isSuccessful()) << request->statusMessage();
    EXPECT_EQ(AsString(*request->response()), "second");
}

TEST(BackOff, DoublesUpToTheMaximumAndRefusesRequestsMeanwhile) {
    TestScene scene;
    Web::Serve("a.test", [](const WebRequest&) { return WebReply{.code = 200}; });
    Web::SetReachability(Reachability::None);
    // Without a maximum back-off time a failure causes no pause.
    Fetched(HTTPFactory::CreateGet("http://a.test"));
    EXPECT_EQ(Hosts::GetBackOffSeconds("a.test"), 0);

    const auto request = WithMaxBackOffTime(HTTPFactory::CreateGet("http://a.test"), 10);
    // The pause doubles with each failure: 1, 2, 4, 8, and then 10 where 16 would exceed the
    // maximum.
    for (const double pause : {1, 2, 4, 8, 10}) {
        // This one fails for lack of a network and starts the pause. The next is refused because
        // of it, and a refusal does not lengthen the pause.
        Fetched(request);
        EXPECT_THAT(Fetched(request)->statusMessage(),
                    StartsWith("Error, HTTPBackOffException: a.test is busy, cannot make request at this time"));
        // The pause belongs to the host name, whatever the scheme or port, and applies to requests
        // that set no back-off themselves.
        EXPECT_THAT(Fetched(HTTPFactory::CreateGet("https://a.test:8"))->statusMessage(), HasSubstr("is busy"));
        EXPECT_THAT(Fetched(HTTPFactory::CreateGet("http://b.test"))->statusMessage(), Not(HasSubstr("is busy")));
        EXPECT_NEAR(Hosts::GetBackOffSeconds("a.test"), pause, 0.1);
        RealClock::Pass(pause);
    }

    Web::SetReachability(Reachability::Carrier);
    EXPECT_EQ(Fetched(request)->statusMessage(), "200: OK");
    Web::SetReachability(Reachability::None);
    Fetched(request);
    EXPECT_NEAR(Hosts::GetBackOffSeconds("a.test"), 10, 0.1) << "A success does not shorten the next pause.";
}

}  // namespace
}  // namespace zemlin
