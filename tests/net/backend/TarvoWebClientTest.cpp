/*
 * Looks at the web client from outside: the headers its requests carry, the tags it keeps, and the
 * service errors read from failed replies. The client's setup is static and outlives a single
 * test. The device cases therefore run in processes of their own, and the tag test initialises a
 * second time to find out what was really stored.
 */
#include <gtest/gtest.h>

#include "ScriptedService.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemFacts.h"
#include "net/backend/ServiceResponse.h"
#include "net/http/RequestExtensions.h"
#include "storage/mapper/TarvoSerializer.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

// Reads the header from a request that is never sent, so no server is needed.
std::string HeaderOfNewRequest(const char* name) {
    return TarvoWebClient::CreateGet("https://service.example/")->headers()[name];
}

TEST(TarvoWebClient, DescribesTheDeviceToTheServer) {
    const struct {
        const char *locale, *system, *language, *country, *version;
    } cases[] = {
        {"pt-BR", "OS 8.1.0 / API-27", "pt", "BR", "8.1.0"},
        {"de", "OS 9 / API-28 1.2.3.4 v1.2", "de", "US", "0.0"},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            ScriptedService service;
            SystemFacts::Current().locale = row.locale;
            SystemFacts::Current().operatingSystem = row.system;
            SystemFacts::Current().deviceModel = "Phone2,1";
            TarvoWebClient::InitAutomatically("test_app");
            Send(TarvoWebClient::CreateGet(service.base));

            const WebHeaders& sent = service.requests.at(0).headers;
            EXPECT_EQ(sent.Find("Tarvo-Device-Language"), row.language);
            EXPECT_EQ(sent.Find("Tarvo-Device-Country"), row.country);
            EXPECT_EQ(sent.Find("Tarvo-Os-Version"), row.version);
            // A comma separates values in a header, so the model is sent in quotes.
            EXPECT_EQ(sent.Find("Tarvo-Device-Model"), "\"Phone2,1\"");
            EXPECT_TRUE(sent.Find("Tarvo-Device-Time").value().starts_with("\"2"));
        });
    }
}

TEST(TarvoWebClient, KeepsItsHeadersWhenGivenAnImpossibleZone) {
    const CapturedConsole console;
    // Needs a process in which nothing has initialised the client yet.
    EXPECT_EQ(HeaderOfNewRequest("Tarvo-App-Identifier"), "");
    EXPECT_EQ(console.CountOf("[TarvoWebClient] TarvoWebClient not initialized"), 1);

    // The order matters: a refused zone leaves the header of the case before it. So 14.5 still
    // shows +14:00 and -12.5 still shows -12:00, each after the last zone allowed on its side.
    // Fractions are parts of an hour: 5.75 is 5 hours and 45 minutes.
    const std::pair<float, const char*> cases[] = {{5.75f, "+05:45"}, {-3.5f, "-03:30"}, {0, "+00:00"},
                                                   {14, "+14:00"},    {14.5f, "+14:00"}, {-12, "-12:00"},
                                                   {-12.5f, "-12:00"}};
    for (const auto& [zone, text] : cases) {
        TarvoWebClient::InitWithClientInfo("app", "1.0", "android", "Phone", "android", "9.0", "en", "US", zone);
        EXPECT_EQ(HeaderOfNewRequest("Tarvo-Device-Time-Zone"), text);
    }
    EXPECT_EQ(console.CountOf("Initialize: Invalid initialization parameters"), 2);
}

TEST(TarvoWebClient, StoresTagsThatAreWords) {
    ScriptedService service;
    Send(TarvoWebClient::WithTarvoTags(TarvoWebClient::CreateGet(service.base)));
    EXPECT_FALSE(service.requests.at(0).headers.Find("Tarvo-Tags")) << "An empty header is not sent.";

    TarvoWebClient::AddTags({"vip", "beta_2", "vip", "old"});
    TarvoWebClient::RemoveTags({"old", "absent"});
    for (const char* bad : {"a,b", "a b", "", "a\n"}) {
        // The good tag ahead of the bad one is added in memory, but the exception comes before the
        // list is stored.
        EXPECT_THROW(TarvoWebClient::AddTags({"früh", bad}), ArgumentError);
    }
    EXPECT_TRUE(TarvoWebClient::HasTag("früh"));
    EXPECT_EQ(Preferences::Text("tarvowebclient_tags"), "vip,beta_2");

    // Initialising reads the stored list again, so the tag that was never stored is gone from the
    // header.
    TarvoWebClient::InitAutomatically("test_app");
    Send(TarvoWebClient::WithTarvoTags(TarvoWebClient::CreateGet(service.base)));
    EXPECT_EQ(service.requests.at(1).headers.Find("Tarvo-Tags"), "vip,beta_2");
}

TEST(ServiceResponse, OnlyAFailedRequestWithAnEnvelopeHasAServiceError) {
    ScriptedService service;
    const auto errorOf = [&](int status, const char* body) {
        service.Queue(status, body);
        return GetServiceError(*Send(TarvoWebClient::CreatePost(service.base)), TarvoSerializer());
    };
    // The key has a capital letter and the category has none, yet both are recognised.
    const char* envelope = R"({"result":7,"Error":{"category":"tarvoauth","code":5,"message":"No","exception":"X"}})";
    // The same envelope counts for nothing when the request succeeded.
    EXPECT_FALSE(errorOf(200, envelope));
    EXPECT_FALSE(errorOf(404, "<html>"));
    EXPECT_FALSE(errorOf(404, "null"));

    const Backend::Error error = errorOf(404, envelope).value();
    EXPECT_EQ(error.GetErrorCategory(), ErrorCategory::TarvoAuth);
    EXPECT_STREQ(TarvoBackendException(error).what(), "tarvoauth error 5: No (X)");
    // A number in text form is not accepted as a category.
    EXPECT_EQ(Backend::Error::GetErrorCategory("2"), ErrorCategory::Unknown);
}

}  // namespace
}  // namespace zemlin
