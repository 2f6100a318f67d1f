/*
 * Checks the transport that writes and reads HTTP on its own sockets: the exact bytes sent, the
 * replies accepted or refused, and the handling of connections, redirects, certificates, pauses
 * and timeouts. Most tests prepare the replies of a RawServer, which gives them out in order and
 * repeats the last, and where a reply is marked true its connection stays open. Idle connections,
 * host pauses and trusted roots are shared between requests, so the order of the fetches within a
 * test matters.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Threads.h"
#include "engine/platform/codecs/Deflate.h"
#include "engine/runtime/time/RealClock.h"
#include "net/http/RequestExtensions.h"
#include "net/http/message/ResponseExtensions.h"
#include "net/http/request/Hosts.h"
#include "net/http/sockets/SocketsRequest.h"
#include "net/http/sockets/SocketsResponse.h"
#include "net/http/sockets/TrustedRoots.h"
#include "storage/streams/BufferStream.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "support/web/LoopbackServer.h"
#include "support/web/RawServer.h"

namespace zemlin {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Has no blank line at its end, so the headers are still open and a test can append its own.
const std::string OK = "HTTP/1.1 200 OK\r\n";
const std::string FINE = OK + "Content-Length: 4\r\n\r\nfine";
const std::string CHUNKED = OK + "Transfer-Encoding: chunked\r\n\r\n";

// Makes the socket request directly instead of through HTTPFactory. The limit of 30 seconds lets a
// test fail rather than hang if a reply never ends.
Shared<IRequest> To(const std::string& url, std::string_view method = "GET") {
    return WithTimeout(MakeShared<SocketsRequest>(method, AbsoluteUri(url)), 30);
}

// Gives the body on success and the status message otherwise, so that one text comparison covers
// both outcomes.
std::string Fetch(const Shared<IRequest>& request) {
    request->FetchResponse();
    return request->isSuccessful() ? *AsString(*request->response()) : request->statusMessage();
}

std::string Redirect(int status, const std::string& url) {
    return Format("HTTP/1.1 {0} Go On\r\nConnection: close\r\nLocation: {1}\r\n\r\n", status, url);
}

void AnswerFine(const httplib::Request&, httplib::Response& reply) {
    reply.set_content("fine", "text/plain");
}

TEST(SocketsRequest, WritesItsRequest) {
    const RawServer server({{FINE}});
    Fetch(WithHeader(WithKeepAlive(To(server.Url() + "/p?q=1", "post"), 0), "name", "é,b"));
    // The name gets its usual spelling, the letter outside ASCII becomes a question mark and the
    // value is split at its comma. A keep-alive of 0 gives Connection:close, and a POST without a
    // body still states a length of 0.
    EXPECT_EQ(server.Requests().at(0),
              Format("POST /p?q=1 HTTP/1.1\r\nName:?, b\r\nHost:127.0.0.1:{0}\r\nAccept-Encoding:gzip\r\n"
                     "Connection:close\r\nContent-Length: 0\r\n\r\n",
                     server.Port()));

    // A line break in a value would let it add a header of its own. The request fails before
    // anything is sent, so the server's count stays at 1.
    EXPECT_THAT(Fetch(WithHeader(To(server.Url()), "Name", "a\r\nSmuggled: b")), StartsWith("Error"));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(SocketsRequest, ReadsSoundRepliesAndRefusesTheRest) {
    const std::string packed(AsText(Deflate(AsBytes("packed"), DeflateFormat::Gzip)));
    // Chunk sizes are hexadecimal, so 10 announces 16 characters. Without a length or chunks the
    // body is taken as empty, and text after the headers is ignored. A body that ends before its
    // zero chunk is an error even if each chunk was whole, and sizes are refused as soon as they
    // are announced, before the data comes.
    const std::pair<std::string, std::string> cases[] = {
        {CHUNKED + "10\r\n0123456789abcdef\r\n5\r\nhello\r\n0\r\nTrailer: 1\r\n\r\n", "0123456789abcdefhello"},
        {OK + Format("Content-Encoding: gzip\r\nContent-Length: {0}\r\n\r\n", packed.size()) + packed, "packed"},
        {OK + "\r\nno length", ""},
        {"HTTP/1.1 404 Not at all\r\n\r\n", "404: Not at all"},
        {"", "Error, HTTPException: Bad Status Code in response"},
        {"\x01\xFF garbage\r\n\r\n", "Error, HTTPException: Bad Status Code in response"},
        {OK + "no colon\r\n\r\n", "Error, HTTPException: Invalid header in response"},
        {OK + "Server: cut", "Error, EndOfStreamError: The response ended early."},
        {OK + "Content-Length: 50\r\n\r\ncut", "Error, EndOfStreamError: The response ended early."},
        {CHUNKED + "5\r\nhello\r\n", "Error, HTTPException: Invalid chunk size in response"},
        {CHUNKED + "FFFFFFFFFF\r\n", "Error, HTTPException: Response is too large"},
        {OK + "Content-Length: 99999999999\r\n\r\n", "Error, HTTPException: Response is too large"},
        {OK + std::string(70'000, 'a'), "Error, HTTPException: Response is too large"},
    };
    for (const auto& [reply, outcome] : cases) {
        const RawServer server({{reply}});
        EXPECT_EQ(Fetch(To(server.Url())), outcome) << reply.substr(0, 100);
        // The server lasts for one case, so a connection kept to it is dropped as well.
        WebClient::CloseIdleConnections();
    }
}

TEST(SocketsResponse, GivesUpChunksBeforeTheBodyIsWhole) {
    // Two whole chunks, but the stream ends where the size of the next should be.
    BufferStream cut(ToBytes(CHUNKED + "1\r\na\r\n1\r\nb\r\n"));
    SocketsResponse reply;
    EXPECT_THROW(reply.ReadFromStream(cut), HTTPException);
    // The chunks read before the failure can still be taken, one at a time.
    EXPECT_EQ(reply.TakeChunk(), ToBytes("a"));

    BufferStream whole(ToBytes(CHUNKED + "1\r\nc\r\n0\r\nTrailer: 1\r\n\r\n"));
    // Reading again into the same object starts afresh: the chunk b that was never taken does not
    // show up in the new body.
    reply.ReadFromStream(whole);
    EXPECT_EQ(reply.bytes(), ToBytes("c"));
    EXPECT_EQ(reply.headers()["Trailer"], "1");
    // Once the body is whole it is available through bytes, and no chunks are left to take.
    EXPECT_FALSE(reply.TakeChunk());
}

TEST(SocketsResponse, RefusesABodyLargerThanItsMaximumBeforeOrAfterInflating) {
    constexpr std::size_t MAXIMUM = 10;
    const std::string packed(AsText(Deflate(Bytes(MAXIMUM + 1, 'z'), DeflateFormat::Gzip)));
    // Ten bytes just fit, eleven do not, whether they are announced by a length or add up from
    // chunks of 6 and 5.
    const struct {
        std::string reply;
        bool fits;
    } cases[] = {
        {OK + "Content-Length: 10\r\n\r\n0123456789", true},
        {OK + "Content-Length: 11\r\n\r\n0123456789a", false},
        {CHUNKED + "6\r\n012345\r\n5\r\n6789a\r\n0\r\n\r\n", false},
        {OK + Format("Content-Encoding: gzip\r\nContent-Length: {0}\r\n\r\n", packed.size()) + packed, false},
    };
    for (const auto& [reply, fits] : cases) {
        BufferStream stream(ToBytes(reply));
        SocketsResponse response;
        if (fits) {
            EXPECT_NO_THROW(response.ReadFromStream(stream, false, MAXIMUM)) << reply;
        } else {
            EXPECT_THROW(response.ReadFromStream(stream, false, MAXIMUM), HTTPException) << reply;
        }
    }
}

TEST(SocketsRequest, ChecksTheDigestOfABody) {
    const std::string head = OK + "Content-MD5: kAFQmDzST7DWlj99KOF/cg==\r\nContent-Length: 3\r\n\r\n";  // Of "abc".
    // The digest in the headers fits the first reply; the other two have one letter changed.
    const RawServer server({{head + "abc", true}, {head + "abd", true}, {head + "abd"}});
    const CapturedConsole console;
    EXPECT_EQ(Fetch(WithIgnoreContentMD5(To(server.Url()), false)), "abc");
    // By default a wrong digest costs no more than a warning and the body is still delivered. Only
    // when told not to ignore it does the request fail, as in the last check.
    EXPECT_EQ(Fetch(To(server.Url())), "abd");
    EXPECT_EQ(console.Texts(ConsoleKind::Warning).size(), 1u);
    EXPECT_THAT(Fetch(WithIgnoreContentMD5(To(server.Url()), false)), HasSubstr("Content-MD5 digest mismatch"));
}

TEST(SocketsRequest, ReusesConnectionsWhileTheyLast) {
    TestScene scene;
    // The first connection stays open and carries the second reply too, after which the server
    // closes it. The third fetch therefore needs a second connection, which the fourth can use
    // again.
    const RawServer server({{FINE, true}, {FINE}, {FINE, true}});
    const auto connectionsAfterAFetch = [&] {
        EXPECT_EQ(Fetch(To(server.Url())), "fine");
        return server.ConnectionCount();
    };
    EXPECT_EQ(connectionsAfterAFetch(), 1);
    EXPECT_EQ(connectionsAfterAFetch(), 1);
    EXPECT_EQ(connectionsAfterAFetch(), 2) << "The server hung up meanwhile.";
    // Closing the connections to another host leaves this one in place.
    WebClient::CloseIdleConnectionsToHost("elsewhere");
    EXPECT_EQ(connectionsAfterAFetch(), 2);
    // After six seconds an idle connection counts as too old and is not used again.
    RealClock::Pass(6);
    EXPECT_EQ(connectionsAfterAFetch(), 3);
    WebClient::CloseIdleConnectionsToHost("127.0.0.1");
    EXPECT_EQ(connectionsAfterAFetch(), 4);
}

TEST(SocketsRequest, FollowsRedirectsButKeepsCredentialsAtHome) {
    // Another host by its address, not by a name, so that the test needs no name service.
    const RawServer away({{FINE}}, "127.0.0.2");
    const std::string awayHost = away.Host();
    std::string homeUrl;
    // Counted on the server's threads and read by the test, hence atomic.
    std::atomic<int> authorized = 0;
    const LoopbackServer home([&](const httplib::Request& request, httplib::Response& reply) {
        authorized += request.has_header("Authorization");
        // /first leads to /second on the same host, and from there to the other host. The comma in
        // that address shows that Location is read whole, although header values are otherwise
        // split at commas.
        reply.status = request.path == "/other" ? 303 : 302;
        reply.set_header("Location", request.path == "/loop"    ? homeUrl + "/loop"
                                     : request.path == "/first" ? homeUrl + "/second"
                                                                : "http://" + awayHost + "/a,b");
    });
    // The handler refers to this text, but the port is known only once the server runs, so it has
    // to be filled in before the first fetch.
    homeUrl = home.Url();
    const auto fetch = [&](const char* path) {
        return Fetch(WithKeepAlive(WithHeader(To(homeUrl + path), "Authorization", "secret"), 0));
    };

    EXPECT_EQ(fetch("/first"), "fine");
    // Both requests to the home server carried the header; the check below shows that the one to
    // the other host did not.
    EXPECT_EQ(authorized.exchange(0), 2);
    EXPECT_THAT(away.Requests().at(0),
                AllOf(StartsWith("GET /a,b "), HasSubstr("Host:" + awayHost), Not(HasSubstr("secret"))));
    EXPECT_EQ(fetch("/loop"), "Error, HTTPException: Too many redirects");
    // The first request and eight redirects, after which the request gives up.
    EXPECT_EQ(authorized, 9);
    // A 303 is not followed but handed to the caller as the result.
    EXPECT_EQ(fetch("/other"), "303: See Other");
    // A redirect needs a full address; a relative one ends in an error.
    EXPECT_THAT(Fetch(To(RawServer({{Redirect(301, "/relative")}}).Url())), StartsWith("Error"));
}

TEST(SocketsRequest, TrustsOnlyAKnownRootAndTheRightName) {
    const LoopbackServer known(&AnswerFine, "127.0.0.1");
    // Its certificate is made out for another address than the one it is reached at.
    const LoopbackServer misnamed(&AnswerFine, "127.0.0.2");
    const LoopbackServer stranger(&AnswerFine, "127.0.0.1");
    const LoopbackServer downgrading(
        [](const httplib::Request&, httplib::Response& reply) { reply.set_redirect("http://127.0.0.1:1/"); },
        "127.0.0.1");
    const auto fetch = [](const std::string& url, bool ignoresErrors = false) {
        return Fetch(WithKeepAlive(WithIgnoreCertificateErrors(To(url), ignoresErrors), 0));
    };
    const auto isRefused = StartsWith("Error, HTTPSecurityException: ");
    // Before the roots are set, even this server is refused.
    EXPECT_THAT(fetch(known.Url()), isRefused);

    Certificates roots = TrustedRoots::Import(Files::Read(known.CertificateFile()));
    // With its certificate among the roots, the wrong name is the sole reason left to refuse the
    // misnamed server.
    roots.push_back(TrustedRoots::Import(Files::Read(misnamed.CertificateFile())).at(0));
    TrustedRoots::Init(roots);
    EXPECT_EQ(fetch(known.Url()), "fine");
    EXPECT_THAT(fetch(stranger.Url()), isRefused);
    EXPECT_THAT(fetch(misnamed.Url()), AllOf(isRefused, HasSubstr("no certificate for 127.0.0.1")));
    EXPECT_EQ(fetch(misnamed.Url(), true), "fine");
    // Ignoring certificate errors does not lift the ban on redirects from TLS to plain HTTP.
    EXPECT_THAT(fetch(downgrading.Url(), true), HasSubstr("Redirects from secure to insecure sites are not allowed"));
}

TEST(TrustedRoots, LoadsWhatItCanOfTheResources) {
    const CapturedConsole console;
    TrustedRoots::Init();
    // One resource that cannot be read is reported and skipped, and does not keep the others from
    // loading.
    EXPECT_EQ(console.CountOf("Failed to import trusted root certificate \"Broken\""), 1);
    EXPECT_TRUE(TrustedRoots::VerifyTrust(TrustedRoots::LoadTrusted().at(0)));
}

TEST(SocketsRequest, TellsTheBackOffOfEveryResponse) {
    TestScene scene;
    const std::string busy = "HTTP/1.1 503 Busy\r\n";
    const RawServer server({{busy + "\r\n"},
                            {busy + "Retry-After: 120\r\n\r\n"},
                            {busy + "Retry-After: x\r\n\r\n"},
                            {FINE},
                            {busy + "\r\n"}});
    const struct {
        float maximum;
        double pause;
    } steps[] = {{0, 0}, {0, 120}, {1000, 240}, {1000, 0}, {1000, 20}};
    // Without a maximum, a plain 503 causes no pause, but a Retry-After of 120 is obeyed. An
    // unreadable Retry-After counts as none, so the last pause doubles to 240. The success then
    // resets the count, and the next failure starts again at the minimum of 20.
    for (const auto& [maximum, pause] : steps) {
        Fetch(WithMinBackOffTime(WithMaxBackOffTime(To(server.Url()), maximum), 20));
        EXPECT_NEAR(Hosts::GetBackOffSeconds("127.0.0.1"), pause, 5);
        // Waits the pause out, as the next request would otherwise be refused without reaching the
        // server.
        RealClock::Pass(pause);
    }
}

TEST(SocketsRequest, NeverHangsOnASilentServer) {
    TestScene scene;
    // The first and third replies stop after the status line and keep the connection open, so the
    // client waits for headers that never come.
    const RawServer server({{OK, true}, {FINE}, {OK, true}});
    EXPECT_EQ(Fetch(WithTimeout(To(server.Url()), 0.5f)), "Error, SocketError: Connection timed out");
    // Nothing listens on this port, and the attempt uses up none of the prepared replies.
    EXPECT_EQ(Fetch(To("http://127.0.0.1:1")), "Error, SocketError: Connection refused");

    const auto request = To(server.Url());
    const RoutineHandle send = SendAsync(request, nullptr, {.disableCache = true});
    ASSERT_TRUE(scene.RunUntil([&] { return !send.IsRunning(); }, 60s));
    EXPECT_TRUE(request->isSuccessful()) << request->statusMessage();

    // A timeout of 0 does not end the request at once: it gets as far as Reading, where the silent
    // third reply holds it.
    WithTimeout(request, 0)->FetchResponseAsync();
    EXPECT_THROW(request->FetchResponseAsync(), InvalidOperationError);
    ASSERT_TRUE(scene.RunUntil([&] { return request->state() == RequestState::Reading; }));
    request->SetState(RequestState::Canceled);
    // Returns only if canceling frees the thread that waits for the server. Once it has ended, it
    // can no longer overwrite the state checked next.
    Threads::JoinAll();
    EXPECT_EQ(request->state(), RequestState::Canceled);
}

}  // namespace
}  // namespace zemlin
