/*
 * Checks the parts of HTTP messages without sending anything: how headers are kept, dated and
 * stored, how a body becomes text, hex, a record or a picture, and how queries and dumps are
 * built. Requests are made just for their headers, bytes and addresses, and replies are put
 * together by hand.
 */
#include <gmock/gmock.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/runtime/time/WallClock.h"
#include "net/http/TarvoSerializerHTTPExtensions.h"
#include "net/http/message/Response.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/ByteWriter.h"

namespace zemlin {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

// A record with one described field, which the JSON and BSON serializers can write and read.
struct Wallet {
    static void Describe(TypeBuilder<Wallet>& type) { type.Field("coins", &Wallet::coins); }
    int coins = 0;
};

Headers OfType(std::string_view type) {
    return Headers().Set("Content-Type", type);
}

TEST(Headers, KeepNamesInOrderAndSplitValuesAtCommas) {
    Headers headers;
    // Names are matched whatever their case and printed in their usual spelling. Set replaces the
    // old value but keeps the place of the header, while Add appends to it.
    headers.Set("x-API-key", "old").Add("ETAG", "1").Add("etag", 2).Set("X-Api-Key", "a, b,c");
    headers.Set("date", DateTime(2024, 5, 1, 13, 45, 10, DateKind::Utc));
    EXPECT_EQ(headers.ToString(), "X-Api-Key: a, b, c\nETag: 1, 2\nDate: Wed, 01 May 2024 13:45:10 GMT");
    // Three values for the key, two for the tag and two for the date, which is split at its own
    // comma as well.
    EXPECT_EQ(headers.Count(), 7);

    // Pairs are grouped by exact spelling and the later group, ETag, replaces the earlier one.
    // Unlike Set, SetAll neither splits nor trims the values.
    headers.SetAll(std::vector<Headers::Pair>{{"etag", "x"}, {"ETag", "y, z"}, {"etag", "w"}, {"ETag", " v"}});
    EXPECT_THAT(headers.GetAll("Etag"), ElementsAre("y, z", " v"));
    headers.Remove("ETAG");
    EXPECT_EQ(headers.Get("ETag", "none"), "none");
}

TEST(Headers, ReadDatesAndDelays) {
    const auto read = [](const char* text, bool allowsSeconds) {
        // The last argument decides whether a plain number is accepted as a delay in seconds from
        // now.
        return Headers().Set("When", text).Get("When", std::nullopt, allowsSeconds);
    };
    EXPECT_EQ(read("Wed, 01 May 2024 13:45:10 GMT", false), DateTime(2024, 5, 1, 13, 45, 10));
    EXPECT_NEAR((*read("120", true) - WallClock::Utc()).InSeconds(), 120, 5);
    // A delay beyond the range of dates becomes the latest date instead of overflowing.
    EXPECT_EQ(read("9223372036854775807", true), DateTime::Max());
    EXPECT_FALSE(read("120", false));
    // A negative delay is refused, and so are the two older date forms of HTTP at the end of the
    // list.
    for (const char* text : {"-5", "soon", "", "Wednesday, 01-May-24 13:45:10 GMT", "Wed May  1 13:45:10 2024"}) {
        EXPECT_FALSE(read(text, true)) << text;
    }
}

TEST(Headers, AreStoredAsABlock) {
    BufferStream block;
    ByteWriter writer(block);
    Headers().SetAll("te", {"a,b"}).WriteTo(writer);
    // A count of names in four bytes, lowest first, then each name after its length, its count of
    // values and each value after its length. The sv suffix is needed because the text contains
    // zeros, at which a plain literal would end.
    EXPECT_EQ(AsText(block.Contents()), "\1\0\0\0\2TE\1\0\0\0\3a,b"sv);

    block.SetPosition(0);
    ByteReader reader(block);
    // Starts with a header of its own, to show that reading replaces what was there.
    Headers loaded = OfType("text/plain");
    loaded.ReadFrom(reader);
    EXPECT_EQ(loaded.ToString(), "TE: a, b");
    EXPECT_THROW(loaded.ReadFrom(reader), EndOfStreamError);
}

TEST(Response, DecodesTextByItsCharset) {
    // The charset is found whatever its case, and the last one counts if there are several. An
    // unknown or missing charset falls back to UTF-8, and bytes that do not fit the encoding
    // become U+FFFD.
    const struct {
        const char* type;
        std::string_view body;
        const char* text;
    } cases[] = {
        {"Application/JSON; Charset=ISO-8859-1", "Zo\xEB", "Zoë"},
        {"text/plain; charset=utf-8; charset = utf-16le", "Z\0\xEB\0"sv, "Zë"},
        {"text/plain; charset=unheard-of", "Zoë", "Zoë"},
        {"text/plain; charset=utf-8", "a\xFF!\xC3", "a\uFFFD!\uFFFD"},
        {"", "a\xFF", "a\uFFFD"},
    };
    for (const auto& [type, body, text] : cases) {
        EXPECT_EQ(AsString(Response(OfType(type), ToBytes(body))), text) << type;
    }
    // No body gives no text, which is not the same as an empty text.
    EXPECT_FALSE(AsString(Response({}, std::nullopt)));
}

TEST(Response, ShowsTheStartOfABodyAsTextOrHex) {
    // The limit counts characters, not bytes: the first letter takes two bytes, yet five letters
    // are shown and three are left.
    EXPECT_EQ(Util::PrintableContent(ToBytes("äbcdefgh"), {}, 5, 1), "äbcde\n--truncated 3 more chars--");
    // A control byte makes the body count as binary, unless the headers declare a textual type, as
    // in the next check.
    EXPECT_EQ(Util::PrintableContent(Bytes{1, 'A'}, {}, 5, 1), "00000000 01 41 .A\n");
    EXPECT_EQ(Util::PrintableContent(Bytes{1, 'A'}, OfType("Application/X+JSON"), 5, 1), "\1A");
    // Two rows of two bytes show four of the seven, which leaves three.
    EXPECT_EQ(Util::ContentAsHex(AsBytes("abcdefg"), 2, 2),
              "00000000 61 62 ab\n00000002 63 64 cd\n\n--truncated 3 more bytes--");
}

TEST(Response, ReadsRecordsAndPictures) {
    const auto json = WithJsonContent(HTTPFactory::CreatePost("http://a.test"), Wallet{900});
    const auto bson = WithBsonContent(HTTPFactory::CreatePost("http://a.test"), Wallet{7}, TarvoSerializer());
    // The request's own headers and body serve as the reply, so what was written is read back.
    const Response jsonEcho(json->headers(), json->bytes());
    const Response bsonEcho(bson->headers(), bson->bytes());
    EXPECT_TRUE(IsJson(jsonEcho) && IsBson(bsonEcho) && !IsJson(bsonEcho));
    EXPECT_EQ(ParseBson<Wallet>(bsonEcho, TarvoSerializer()).coins, 7);

    Wallet wallet;
    EXPECT_TRUE(TryParseJson(jsonEcho, wallet));
    EXPECT_EQ(wallet.coins, 900);
    EXPECT_FALSE(TryParseJson(Response({}, ToBytes(R"({"coins": "many"})")), wallet));
    // A failed attempt does not keep the earlier 900 but resets the record.
    EXPECT_EQ(wallet.coins, 0);
    EXPECT_THROW(ParseJson<Wallet>(Response({}, Bytes())), FormatError);
    EXPECT_FALSE(TryParseBson(Response({}, std::nullopt), wallet, TarvoSerializer()));

    EXPECT_EQ(AsTexture(Response({}, Image(5, 3).EncodePng()))->Width(), 5);
    EXPECT_FALSE(AsTexture(jsonEcho));
}

TEST(Request, BuildsQueries) {
    // Parameters are sorted by name, and those of the same name keep their order, so b=2 stays
    // before b=1. The query already in the address stays in front.
    const auto request = WebClient::CreateGet("http://a.test:81/p?z=1", {{"b", "2"}, {"a", "é&"}, {"b", "1"}});
    // A parameter without a value adds nothing, so d is absent from the result.
    WithQueryParameter(WithQueryParameter(request, "c", "x y"), "d", std::nullopt);
    EXPECT_EQ(request->uri().ToString(), "http://a.test:81/p?z=1&a=%C3%A9%26&b=2&b=1&c=x%20y");
    EXPECT_THROW(WithQueryParameter(request, "", "x"), ArgumentError);
    EXPECT_THROW(HTTPFactory::CreateGet("relative/path"), FormatError);
}

TEST(Request, DumpsWhatIsAskedFor) {
    const auto request = WithContent(HTTPFactory::CreateRequest("post", "http://a.test/p"), "hello");
    EXPECT_EQ(CreateDump(*request, RequestDumpOption::AllResponse), "POST http://a.test/p\n\nNo response (NULL)");

    // 418 has no text of its own in HTTPStatus, so it shows how an unknown code is printed; the
    // empty body is reported as none.
    request->SetResponse(HTTPFactory::CreateResponse(418, HTTPStatus::ToString(418), Headers().Set("A", 1), Bytes()));
    EXPECT_EQ(CreateDump(*request),
              "POST http://a.test/p\n\nStatus: 418: Unknown 418\n\nRequest headers:\n"
              "Content-Type: text/plain; charset=utf-8\n\nRequest body:\nhello\n\nResponse headers:\nA: 1\n\n"
              "Response has no body");
}

}  // namespace
}  // namespace zemlin
