/*
 * Checks how the tournament client writes values into requests and what it accepts from replies.
 * The first three tests call plain reading and escaping functions; the last two send a request
 * through a ScriptedService, which must have its reply queued beforehand, and then examine the
 * finished request.
 */
#include <gtest/gtest.h>

#include "engine/runtime/time/WallClock.h"
#include "meta/tournaments/client/TopRunWire.h"
#include "net/backend/ScriptedService.h"
#include "net/http/RequestExtensions.h"
#include "support/FreshProcess.h"

namespace zemlin::TopRun {
namespace {

TEST(TopRunWire, SendsOnlySocialNetworkIdsThatArePlainDecimals) {
    // The whole text must be digits. Leading zeros are dropped, and the largest 64-bit value still
    // passes, while one more gives nothing instead of wrapping round to 0.
    const struct {
        const char* text;
        std::optional<std::uint64_t> sent;
    } cases[] = {
        {"0123", 123},
        {"18446744073709551615", 18446744073709551615ULL},
        {"+123", std::nullopt},
        {" 123", std::nullopt},
        {"12 3", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"1e3", std::nullopt},
        {"18446744073709551616", std::nullopt},
    };
    for (const auto& [text, sent] : cases) {
        EXPECT_EQ(ReadFacebookId(text), sent) << '"' << text << '"';
    }
}

TEST(TopRunWire, EscapesPrivateKeysAsUriData) {
    // Letters, digits and - . _ ~ stay as they are. A space becomes %20 and not a plus, and a plus
    // is escaped, since form decoding would read it as a space.
    EXPECT_EQ(EscapeDataString("ab+c/d=e f-._~"), "ab%2Bc%2Fd%3De%20f-._~");
    // Text beyond ASCII is escaped byte by byte, so this one UTF-8 letter gives two escapes.
    EXPECT_EQ(EscapeDataString("\xC3\xA6"), "%C3%A6");
}

TEST(TopRunWire, ReadsListTextsFromNumbersButIdentifiersOnlyFromStrings) {
    const Value element = ValueMap{{"FacebookId", std::int64_t{1234}}, {"PublicKey", "k"}, {"Flag", true}};
    EXPECT_EQ(ReadListText(element, "FacebookId"), "1234");
    EXPECT_EQ(ReadIdentifier(element, "FacebookId"), std::nullopt);
    EXPECT_EQ(ReadIdentifier(element, "PublicKey"), "k");
    EXPECT_EQ(ReadListText(element, "Flag"), std::nullopt);
    // A number written with a fraction point is taken if it is whole. One too large for an int,
    // like 1e12 below, gives nothing instead of a cut-off value.
    EXPECT_EQ(ReadInteger(ValueMap{{"n", 12.0}}, "n"), 12);
    EXPECT_EQ(ReadInteger(ValueMap{{"n", 1e12}}, "n"), std::nullopt);
    EXPECT_FALSE(ReadSuccess(ValueMap{}));
}

TEST(TopRunWire, UsesOnlyJsonObjectsWithSuccessfulStatuses) {
    InFreshProcess([] {
        ScriptedService service;
        // Three things must hold: a successful status, a JSON or script content type, and an
        // object as the body. Most failing rows keep the same good body, so that only the type or
        // the status can be what refuses them.
        const struct {
            const char* what;
            int status;
            const char* body;
            const char* type;
            bool usable;
        } cases[] = {
            {"an object", 200, R"({"TournamentId":"x"})", "application/json; charset=utf-8", true},
            {"a script type", 200, R"({"a":1})", "text/javascript", true},
            {"plain text", 200, R"({"a":1})", "text/plain", false},
            {"an array", 200, R"([1,2])", "application/json", false},
            {"a failure", 500, R"({"a":1})", "application/json", false},
            {"no body", 200, "", "application/json", false},
        };
        for (const auto& [what, status, body, type, usable] : cases) {
            service.Queue(status, body, {{"Content-Type", type}});
            const Shared<IRequest> request = CreateRequest("GET", "https://service.example/x");
            // The row with status 500 passes here too: this says that the request has ended, not
            // that it succeeded.
            ASSERT_TRUE(service.Finish(SendAsync(request)));
            EXPECT_EQ(AcceptReply(*request).has_value(), usable) << what;
        }
    });
}

TEST(TopRunWire, MeasuresTheServersClockByItsDateHeader) {
    InFreshProcess([] {
        ScriptedService service;
        WallClock::Set(DateTime(2019, 3, 5, 14, 0, 0, DateKind::Utc));
        const struct {
            const char* date;
            // The offset is the client's time minus the server's: 14:00:00 here against 14:00:10
            // there gives -10. A date in another format, or none, counts as no offset.
            double offsetSeconds;
        } cases[] = {{"Tue, 05 Mar 2019 14:00:10 GMT", -10}, {"2019-03-05T14:00:10Z", 0}, {"", 0}};
        for (const auto& [date, offsetSeconds] : cases) {
            WebHeaders headers;
            if (*date) {
                headers.Set("Date", date);
            }
            service.Queue(200, "{}", headers);
            const Shared<IRequest> request = CreateRequest("GET", "https://service.example/x");
            ASSERT_TRUE(service.Finish(SendAsync(request)));
            EXPECT_NEAR(GetClientTimeOffset(*request).InSeconds(), offsetSeconds, 0.5) << date;
        }
    });
}

}  // namespace
}  // namespace zemlin::TopRun
