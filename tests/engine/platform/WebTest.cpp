/*
 * Checks web transfers against real servers on this machine, against servers that never answer,
 * and against hosts that a handler in this process serves. Most tests send a request through
 * Fetch, which blocks until the transfer is over, and read the outcome from the reply: a failed
 * transfer has code 0 and an error text, while a malformed request throws. Serving, forwarding,
 * delays, reachability and stepped clocks are set through static calls, so each must be in place
 * before the transfer that depends on it is created.
 */
#include <future>

#include <gmock/gmock.h>

#include "engine/platform/Console.h"
#include "engine/platform/Threads.h"
#include "engine/platform/codecs/Deflate.h"
#include "engine/platform/web/Web.h"
#include "engine/platform/web/WebTransfer.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/time/RealClock.h"
#include "support/TestScene.h"
#include "support/web/LoopbackServer.h"
#include "support/web/RawServer.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr const char* SERVED_URL = "https://Scores.example/top?n=3";

WebReply Fetch(WebRequest request) {
    return WebTransfer(std::move(request)).Wait();
}

// The dash tells a header that was not sent from one that was sent with an empty or zero value.
std::string HeaderOrDash(const httplib::Request& request, const char* name) {
    return request.has_header(name) ? request.get_header_value(name) : "-";
}

/// Redirects to the query's "to" with its "code"; otherwise describes the request.
void Echo(const httplib::Request& request, httplib::Response& response) {
    // A query with "to" needs a numeric "code" as well, since std::stoi throws on empty text.
    if (request.has_param("to")) {
        return response.set_redirect(request.get_param_value("to"), std::stoi(request.get_param_value("code")));
    }
    if (request.path == "/loop") {
        return response.set_redirect("/loop");
    }
    // What the server saw goes back to the test: chosen headers under Seen- names, and the method,
    // target and body as text.
    response.set_header("Seen-Host", HeaderOrDash(request, "Host"));
    response.set_header("Seen-Authorization", HeaderOrDash(request, "Authorization"));
    response.set_header("Seen-Length", HeaderOrDash(request, "Content-Length"));
    response.set_content(request.method + ' ' + request.target + ' ' + request.body, "text/plain");
}

/// Takes requests, and answers none for as long as it exists.
class StalledServer {
public:
    // Lets the waiting handlers return before the members are destroyed, which starts with
    // _server.
    ~StalledServer() { _release.set_value(); }
    const std::string& Url() const { return _server.Url(); }

private:
    // Has to be declared before _server, whose initialiser takes the future from it.
    std::promise<void> _release;
    // A shared future can be copied along with the lambda and waited on by several requests at
    // once.
    LoopbackServer _server{[released = _release.get_future().share()](const auto&, auto&) { released.wait(); }};
};

void ServeScores() {
    Web::Serve("scores.example", [](const WebRequest& request) {
        return WebReply{.code = 200, .body = ToBytes("served " + request.method)};
    });
}

TEST(Web, SendsMethodsAndBodiesAndTellsAnEmptyBodyFromNone) {
    const LoopbackServer server(&Echo);
    const WebForm form{{{"a b", "1&2=é"}, {"a b", ""}}};
    // The length is the Content-Length that the server saw. No body sends none, while an empty
    // body sends 0. The PUT text is built with an explicit size of 9 so that its zero byte does
    // not end it. The form takes 27 bytes once escaped: 6 for the first key and its equals sign,
    // 14 for the value, 1 for the ampersand and 6 for the second key with its empty value.
    const struct {
        WebRequest request;
        std::string seen;
        const char* length;
    } cases[] = {
        {{.url = "/x y?q=1"}, "GET /x%20y?q=1 ", "-"},
        {{.url = "/", .method = "DELETE"}, "DELETE / ", "-"},
        {{.url = "/", .method = "POST", .body = Bytes()}, "POST / ", "0"},
        {{.url = "/", .method = "PUT", .body = Bytes{'a', 0, 'b'}}, std::string("PUT / a\0b", 9), "3"},
        {WebRequest::Post("/", form), "POST / a%20b=1%262%3D%C3%A9&a%20b=", "27"},
    };
    // Each case is copied, because its address is completed with the server's own.
    for (auto [request, seen, length] : cases) {
        request.url = server.Url() + request.url;
        const WebReply reply = Fetch(request);
        EXPECT_EQ(reply.Text(), seen);
        EXPECT_EQ(reply.headers.Find("seen-length"), length) << seen;
    }
    // Decoding also takes a plus for a space and a key without an equals sign, and Find gives the
    // first of two equal keys.
    EXPECT_EQ(WebForm::Decode("x&a+b=1%262%3D%C3%A9&a+b=").Find("a b"), "1&2=é");
}

TEST(Web, AnErrorReplyKeepsItsStatusLineHeadersAndBody) {
    const LoopbackServer server([](const auto&, httplib::Response& response) {
        response.status = 503;
        response.set_header("Vary", "A");
        response.set_header("Vary", "B");
        response.set_content(std::string(2000, 'z'), "text/plain");
    });
    // Asking for gzip explicitly leaves the Content-Encoding header in the reply, yet Text must
    // still give the 2000 unpacked characters.
    const WebReply reply = Fetch({.url = server.Url(), .headers = {{"Accept-Encoding", "gzip"}}});

    EXPECT_EQ(reply.code, 503);
    EXPECT_EQ(reply.statusLine, "HTTP/1.1 503 Service Unavailable");
    // The two Vary headers are joined in the order in which they were sent.
    EXPECT_EQ(reply.headers.Find("Vary"), "A, B");
    EXPECT_EQ(reply.headers.Find("Content-Encoding"), "gzip");
    EXPECT_EQ(reply.Text(), std::string(2000, 'z'));
}

TEST(Web, AnythingShortOfACompleteReplyIsAFailure) {
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = LoopbackServer(&Echo).Url();
    const LoopbackServer cutsOff([](const auto&, httplib::Response& response) {
        // Promises 100 bytes, writes 4 and gives up, so the transfer breaks off after a good
        // status line.
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    });
    for (const std::string& url : {closedPort, cutsOff.Url(), std::string("file:///etc/passwd"), std::string("x")}) {
        const WebReply reply = Fetch({.url = url});
        EXPECT_EQ(reply.code, 0) << url;
        EXPECT_NE(reply.error, "") << url;
        // The "half" that did arrive is not handed out either.
        EXPECT_EQ(reply.Text(), "") << url;
    }
    // A line break in a header value or a space in the method would change the shape of the
    // request, so these throw instead of giving a failed reply.
    EXPECT_THROW(Fetch({.url = closedPort, .headers = {{"A", "b\r\nEvil: 1"}}}), ArgumentError);
    EXPECT_THROW(Fetch({.url = closedPort, .method = "GET / HTTP/1.1"}), ArgumentError);
}

TEST(Web, FollowsRedirectsAndKeepsCredentialsFromOtherServers) {
    const LoopbackServer home(&Echo);
    const LoopbackServer other(&Echo);
    // 307 and 308 repeat the POST with its body, while 302 turns it into a GET without one. The
    // second case also resolves a relative "next" against the root path. The Authorization header
    // stays with the first server and is dropped on the way to the other.
    const struct {
        std::string query;
        const char* seen;
        const char* authorization;
    } cases[] = {
        {"code=307&to=/next", "POST /next data", "secret"},
        {"code=302&to=next", "GET /next ", "secret"},
        {"code=308&to=" + other.Url() + "/next", "POST /next data", "-"},
    };
    for (const auto& [query, seen, authorization] : cases) {
        const WebReply reply = Fetch({.url = home.Url() + "/?" + query,
                                      .method = "POST",
                                      .headers = {{"Authorization", "secret"}},
                                      .body = ToBytes("data")});
        EXPECT_EQ(reply.Text(), seen);
        EXPECT_EQ(reply.headers.Find("Seen-Authorization"), authorization) << query;
    }

    // The path redirects to itself, so the default limit runs out, and the last redirect is then
    // returned as the reply.
    EXPECT_EQ(Fetch({.url = home.Url() + "/loop"}).code, 302);
    // Zero follows nothing and returns the 301 itself. A limit of one is just enough for the
    // single hop in the next line.
    EXPECT_EQ(Fetch({.url = home.Url() + "/?code=301&to=/next", .redirectLimit = 0}).code, 301);
    EXPECT_EQ(Fetch({.url = home.Url() + "/?code=301&to=/next", .redirectLimit = 1}).code, 200);
    // A redirect to something other than a web address is not followed, and comes back as an
    // ordinary reply.
    EXPECT_EQ(Fetch({.url = home.Url() + "/?code=301&to=file:///etc/passwd"}).code, 301);
}

TEST(Web, NeverFollowsARedirectFromASecureSiteToAPlainOne) {
    // Would answer 200 to anyone who connects, so a followed redirect would show both in the reply
    // and in the connection count.
    const RawServer plain({{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}});
    const std::string insecure = plain.Url() + "/x";
    // The second argument is the address that the server's certificate is made out to. The lambda
    // refers to the string above, which is declared first and so outlives the server.
    const LoopbackServer secure([&](const auto&, httplib::Response& response) { response.set_redirect(insecure, 307); },
                                "127.0.0.1");
    // Both routes must end in the same refusal: once the redirect comes from a handler in this
    // process, once from a real server behind forwarding.
    const struct {
        const char* route;
        void (*set_up)(const LoopbackServer& secure, const std::string& insecure);
    } cases[] = {
        {"in process",
         [](const LoopbackServer&, const std::string& insecure) {
             Web::Serve("scores.example", Unowned([insecure](const WebRequest&) {
                            return WebReply{.code = 307, .headers = {{"Location", insecure}}};
                        }));
         }},
        {"over TLS",
         [](const LoopbackServer& secure, const std::string&) {
             // Replaces the handler of the first case. Its answer is not used, since forwarding
             // sends the request to the other server, but the host must be a served one to be
             // forwarded.
             ServeScores();
             Web::ForwardServedHosts(secure.Url(), secure.CertificateFile());
         }},
    };
    for (const auto& [route, set_up] : cases) {
        set_up(secure, insecure);
        const WebReply reply = Fetch(
            {.url = SERVED_URL, .method = "POST", .headers = {{"Authorization", "secret"}}, .body = ToBytes("code")});
        EXPECT_EQ(reply.code, 0) << route;
        EXPECT_EQ(reply.error, "Redirects from secure to insecure sites are not allowed") << route;
    }
    EXPECT_EQ(plain.ConnectionCount(), 0);
}

TEST(Web, NeverSendsInTheClearWhatForwardingCarriedOverTls) {
    // A served host whose own address is plain HTTP still travels encrypted to the server that it is forwarded to.
    const RawServer plain({{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}});
    const std::string insecure = plain.Url() + "/x";
    const LoopbackServer secure([&](const auto&, httplib::Response& response) { response.set_redirect(insecure, 307); },
                                "127.0.0.1");
    ServeScores();
    Web::ForwardServedHosts(secure.Url(), secure.CertificateFile());
    const WebReply reply = Fetch({.url = "http://scores.example/form", .method = "POST", .body = ToBytes("checksum")});
    // What counts is the encrypted connection that carried the request, not the plain scheme in
    // its address.
    EXPECT_EQ(reply.error, "Redirects from secure to insecure sites are not allowed");
    EXPECT_EQ(plain.ConnectionCount(), 0);
}

TEST(Web, RefusesAReplyLargerThanItsLimitAndStopsReadingIt) {
    constexpr std::size_t LIMIT = 64 << 10;
    // Static, so that the lambda without captures can reach it, and atomic, because the server's
    // thread adds to it while the test reads it.
    static std::atomic<std::size_t> sent = 0;
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        const std::string& kind = request.path;
        // States no length, so only counting the bytes as they arrive can stop it.
        if (kind == "/endless") {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string block(4096, 'e');
                sent += block.size();
                return sink.write(block.data(), block.size());
            });
        } else if (kind == "/bomb") {
            // 4 MiB of zeros pack into far less than the limit, so this one can only be refused by
            // its unpacked size.
            response.set_header("Content-Encoding", "gzip");
            response.set_content(std::string(AsText(Deflate(Bytes(LIMIT * 64, 0), DeflateFormat::Gzip))),
                                 "application/octet-stream");
        } else {
            // The limit is inclusive: 65536 bytes pass and 65537 do not.
            response.set_content(std::string(kind == "/stated" ? LIMIT + 1 : LIMIT, 's'), "application/octet-stream");
        }
    });
    // A reply made in this process is held to the same limit as one from the network.
    Web::Serve("scores.example",
               [](const WebRequest&) { return WebReply{.code = 200, .body = Bytes(LIMIT + 1, 'p')}; });
    const std::string refused = "The reply was refused: it is larger than the 65536 bytes that the request allows.";
    const struct {
        std::string url;
        bool fits;
    } cases[] = {
        {server.Url() + "/fits", true},
        {server.Url() + "/stated", false},
        {server.Url() + "/endless", false},
        {server.Url() + "/bomb", false},
        {SERVED_URL, false},
    };
    for (const auto& [url, fits] : cases) {
        const WebReply reply = Fetch({.url = url, .headers = {{"Accept-Encoding", "gzip"}}, .replyLimit = LIMIT});
        EXPECT_EQ(reply.code, fits ? 200 : 0) << url;
        EXPECT_EQ(reply.error, fits ? "" : refused) << url;
        EXPECT_EQ(reply.body.size(), fits ? LIMIT : 0) << url;
    }
    // Each of the four refusals is logged once as an error, and the reply that fits logs none.
    EXPECT_EQ(Console::ErrorCount(), 4);
    // Gives a server that is still being read time to run up its count. The 16 MiB bound leaves
    // ample room for blocks that were buffered before the connection closed.
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(sent, std::size_t{16} << 20) << "the endless one was read on";
}

TEST(Web, TrustsAServerOnlyUnderTheGivenCertificateAndItsOwnAddress) {
    const LoopbackServer server(&Echo, "127.0.0.1");
    // Its certificate names an address other than the one in its URL.
    const LoopbackServer misnamed(&Echo, "127.0.0.2");
    ServeScores();

    // The slash that ends the base and the one that starts the path become one: "/base/" and
    // "/top?n=3" give "/base/top?n=3". The Host header still names the served host.
    Web::ForwardServedHosts(server.Url() + "/base/", server.CertificateFile());
    const WebReply reply = Fetch({.url = SERVED_URL});
    EXPECT_EQ(reply.Text(), "GET /base/top?n=3 ") << reply.error;
    EXPECT_EQ(reply.headers.Find("Seen-Host"), "scores.example");
    // The given certificate counts for forwarded hosts only, so the same server is refused when
    // addressed directly.
    EXPECT_THAT(Fetch({.url = server.Url()}).error, HasSubstr("certificate"));

    // First a server with another server's certificate, then one with its own certificate that is
    // made out to the wrong address.
    Web::ForwardServedHosts(server.Url(), misnamed.CertificateFile());
    EXPECT_THAT(Fetch({.url = SERVED_URL}).error, HasSubstr("certificate"));
    Web::ForwardServedHosts(misnamed.Url(), misnamed.CertificateFile());
    EXPECT_THAT(Fetch({.url = SERVED_URL}).error, HasSubstr("certificate"));
}

TEST(Web, AStalledTransferEndsByTimeOutByAbortOrAtQuit) {
    const StalledServer server;
    // A timeout of 0 means no limit, so this transfer and the next outlast the 0.2 seconds below
    // and have to be ended by other means.
    WebTransfer aborted({.url = server.Url(), .timeout = 0});
    const WebTransfer abandoned({.url = server.Url(), .timeout = 0});
    EXPECT_THAT(Fetch({.url = server.Url(), .timeout = 0.2}).error, HasSubstr("timed out"));

    // A reply cannot be read before the transfer is done.
    EXPECT_THROW(aborted.Reply(), InvalidOperationError);
    aborted.Abort();
    EXPECT_THAT(aborted.Reply().error, HasSubstr("aborted"));

    // Joining the threads aborts what is still in flight; without that it would wait forever for
    // the stalled server.
    Threads::JoinAll();
    EXPECT_THAT(abandoned.Reply().error, HasSubstr("aborted"));
}

TEST(Web, SteppedClocksGoAtRealSpeedOnlyWhileARealTransferIsInFlight) {
    const StalledServer server;
    RealClock::MakeStepped();
    const auto start = std::chrono::steady_clock::now();

    const WebTransfer transfer({.url = server.Url(), .timeout = 0.2});
    EXPECT_TRUE(RealClock::IsAtRealSpeed());
    transfer.Wait();

    // The bound lies 10 ms under the timeout, to allow for small differences between the two
    // clocks.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 190ms);
    // The stepped clock has advanced by the whole timeout although the test steps no frames.
    EXPECT_GE(RealClock::Seconds(), 0.2);
    EXPECT_FALSE(RealClock::IsAtRealSpeed());
}

TEST(Web, AServedHostAnswersOnAnotherThreadOrOnSteppedClocksInsideTheSend) {
    // The code tells where the handler ran: 201 on the main thread, 202 on another.
    Web::Serve("scores.example", [](const WebRequest&) { return WebReply{.code = Threads::IsMain() ? 201 : 202}; });
    EXPECT_EQ(Fetch({.url = SERVED_URL}).code, 202);

    RealClock::MakeStepped();
    // Reply is read without waiting, which works only because the answer is already there when the
    // constructor returns.
    EXPECT_EQ(WebTransfer({.url = SERVED_URL}).Reply().code, 201);
}

TEST(Web, ASlowServedHostAnswersByTheSteppedClock) {
    TestScene scene;
    ServeScores();
    Web::SetDelay("scores.example", 5);
    const WebTransfer patient({.url = SERVED_URL});
    const WebTransfer hasty({.url = SERVED_URL, .timeout = 2});

    // The runs add up to 1.9, 4.9 and 5.1 seconds, which puts checks on both sides of the 2 second
    // timeout and just before and after the 5 second delay.
    scene.Run(1.9s);
    EXPECT_FALSE(hasty.IsDone());
    scene.Run(3s);
    EXPECT_THAT(hasty.Reply().error, HasSubstr("timed out"));
    EXPECT_FALSE(patient.IsDone());
    scene.Run(0.2s);
    EXPECT_EQ(patient.Reply().Text(), "served GET");

    // A caller that spins, with no frames, gets there too.
    for (const WebTransfer spun({.url = SERVED_URL}); !spun.IsDone();) {
    }
}

TEST(Web, AThreadThatWaitsForADeadServedHostDoesNotHoldUpQuitting) {
    RealClock::MakeStepped();
    ServeScores();
    // With an endless delay and no timeout, only JoinAll can end the wait.
    Web::SetDelay("scores.example", std::numeric_limits<double>::infinity());
    // Static because the thread's lambda captures nothing. It is read only after the thread has
    // been joined.
    static std::string error;
    Threads::Start("waiter", [] { error = Fetch({.url = SERVED_URL, .timeout = 0}).error; });
    Threads::JoinAll();
    EXPECT_THAT(error, HasSubstr("aborted"));
}

TEST(Web, ABrokenServerAnswers500AndWithNoSignalNobodyAnswers) {
    Web::Serve("scores.example", [](const WebRequest&) -> WebReply { throw Error("broken"); });
    EXPECT_EQ(Fetch({.url = SERVED_URL}).code, 500);

    const LoopbackServer server(&Echo);
    // Cuts off served hosts and real servers alike.
    Web::SetReachability(Reachability::None);
    EXPECT_FALSE(Fetch({.url = SERVED_URL}).Arrived());
    EXPECT_FALSE(Fetch({.url = server.Url()}).Arrived());
    // The one error is the handler's exception; having no signal logs nothing.
    EXPECT_EQ(Console::ErrorCount(), 1);
}

}  // namespace
}  // namespace engine
