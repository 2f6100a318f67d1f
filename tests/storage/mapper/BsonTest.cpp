/*
 * Checks the BSON writer and reader against bytes spelled out in hex, then against libbson in both
 * directions. Hex and DocumentAround build the expected or damaged documents by hand, while
 * Written produces the real ones, so a mistake made alike in writer and reader still shows. The
 * cases cover the stored form of each kind, dates at the limits, and the error raised for each
 * sort of damage.
 */
#include <bson.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/time/WallClock.h"
#include "storage/mapper/BsonBinaryReaderExtensions.h"
#include "storage/mapper/BsonBinaryWriterExtensions.h"

namespace zemlin {
namespace {

using testing::ThrowsMessage;

// Blanks merely group the digits for the reader of the test. Text that is not hex makes value()
// fail.
Bytes Hex(std::string text) {
    std::erase(text, ' ');
    return TryDecodeHex(text).value();
}

// The length counts its own four bytes and the terminator, hence the 5: four bytes of elements
// give 09 00 00 00. Only two length bytes are filled in, so the result must stay below 65536
// bytes. A different terminator can be passed to damage the end.
Bytes DocumentAround(const Bytes& elements, std::uint8_t terminator = 0) {
    const std::size_t length = elements.size() + 5;
    Bytes document{static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8), 0, 0};
    document.insert(document.end(), elements.begin(), elements.end());
    document.push_back(terminator);
    return document;
}

Bytes Written(const Value& object) {
    Bytes document;
    WriteBsonObject(document, object);
    return document;
}

TEST(Bson, KeepsTheStoredFormOfEachKind) {
    const Guid guid = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    const DateTime epoch = DateTime::UnixEpoch();
    // Small integers widen to int32 and UINT32_MAX to int64, so they come back as another kind.
    // The bad byte in "x\xff" becomes the three bytes of U+FFFD, making the length 1 + 3 + 1 = 5.
    // The first three groups of the guid are stored with their bytes reversed. The date lies 999.5
    // ms before the epoch and is cut towards zero, to -999.
    const struct {
        Value written;
        const char* element;
        Value read;
    } cases[] = {
        {std::uint8_t{7}, "10 6100 07000000", 7},
        {'x', "10 6100 78000000", 120},
        {UINT32_MAX, "12 6100 ffffffff00000000", std::int64_t{UINT32_MAX}},
        {std::uint64_t{1} << 63, "11 6100 0000000000000080", std::uint64_t{1} << 63},
        {0.1f, "01 6100 000000a09999b93f", double{0.1f}},
        {"x\xff", "02 6100 05000000 78efbfbd00", "x\uFFFD"},
        {ValueList(), "04 6100 0500000000", ValueList()},
        {guid, "05 6100 10000000 04 33221100 5544 7766 8899aabbccddeeff", guid},
        {Decimal{{150, 0, 1}, 2, true}, "13 6100 96000000 00000000 01000000 00000280", Decimal{{150, 0, 1}, 2, true}},
        {epoch - Duration::Seconds(0.9995), "09 6100 19fcffffffffffff", epoch - Duration::Milliseconds(999)},
    };
    for (const auto& [written, element, read] : cases) {
        const Bytes document = DocumentAround(Hex(element));
        EXPECT_EQ(Written(ValueMap{{"a", written}}), document) << element;
        const Value back = ReadBsonObject(document, false)["a"];
        EXPECT_EQ(back, read) << element;
        // Compared apart from the value, because the kind the number comes back as is part of the
        // contract.
        EXPECT_EQ(back.Kind(), read.Kind()) << element;
    }
}

TEST(Bson, KeepsTheEndsOfTimeInEveryZone) {
    // One zone lies west of UTC and one east, so shifting the limits by the offset would push one
    // of them out of range. Max loses what is finer than a millisecond.
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        WallClock::SetZone(zone);
        const Value read =
            ReadBsonObject(Written(ValueMap{{"never", DateTime::Min()}, {"always", DateTime::Max()}}), false);
        EXPECT_EQ(read["never"].AsDate(), DateTime::Min()) << zone;
        EXPECT_EQ(read["always"].AsDate().ToString("O"), "9999-12-31T23:59:59.9990000Z") << zone;
    }
    // Relies on the loop leaving the zone at Tokyo: 10:00 there is 01:00 UTC.
    const Value local = ReadBsonObject(Written(ValueMap{{"at", DateTime(2020, 5, 1, 10)}}), false);
    EXPECT_EQ(local["at"].AsDate().ToString("O"), "2020-05-01T01:00:00.0000000Z");
}

TEST(Bson, RefusesToWriteWhatIsNoDocument) {
    EXPECT_THAT([] { Written(ValueList{1}); }, ThrowsMessage<NotSupportedError>("Unsupported type."));
    // The explicit length 3 keeps the zero byte in the key. BSON ends keys with a zero, so this
    // one would be cut to "a".
    EXPECT_THROW(Written(ValueMap{{std::string("a\0b", 3), 1}}), ArgumentError);
}

TEST(Bson, RefusesDamagedDocuments) {
    const auto read = [](const char* elements) { return ReadBsonObject(DocumentAround(Hex(elements)), true); };
    EXPECT_THAT([&] { read("0c 6100"); }, ThrowsMessage<Error>("Unknown BSON type for a: 12"));
    // Two nulls named a and A, which collide as keys here.
    EXPECT_THROW(read("0a 6100 0a 4100"), ArgumentError);
    // A string claiming 2^31 - 1 bytes must fail as the end of data.
    EXPECT_THROW(read("02 6100 ffffff7f 7800"), EndOfStreamError);
    // A string's length includes its closing zero, so it can never be 0.
    EXPECT_THROW(read("02 6100 00000000"), FormatError);
    EXPECT_THROW(read("05 6100 ffffffff 00"), FormatError);
    // One byte marked as a guid, which needs sixteen.
    EXPECT_THROW(read("05 6100 01000000 04 ff"), ArgumentError);
    // Even an empty document takes five bytes.
    EXPECT_THROW(read("03 6100 04000000 00"), FormatError);
    EXPECT_THROW(read("09 6100 ffffffffffffff7f"), ArgumentRangeError);
    // Leniency that is kept: a nonzero byte other than 1 counts as true, and a wrong terminator is
    // accepted.
    EXPECT_EQ(ReadBsonObject(DocumentAround(Hex("08 6100 02"), 0xFF), false), (ValueMap{{"a", true}}));

    // Each level adds seven bytes: a type, an empty name, a length and a terminator. 5000 levels
    // make 35005 bytes, which still fits DocumentAround, and reading must stop with an error
    // instead of exhausting the stack.
    Bytes nested = DocumentAround({});
    for (int level = 0; level < 5000; ++level) {
        nested.insert(nested.begin(), {0x03, 0});
        nested = DocumentAround(nested);
    }
    EXPECT_THROW(ReadBsonObject(nested, false), FormatError);

    const Bytes whole = Written(ValueMap{{"list", ValueList{1, "two", Bytes{3}}}});
    // Cuts the document at each possible place, the empty view included.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(ReadBsonObject(ByteView(whole).first(size), false), EndOfStreamError) << size;
    }
}

TEST(Bson, AgreesWithAnIndependentLibrary) {
    constexpr std::string_view SHARED =
        R"("name": "Søren", "coins": {"$numberInt": "-7"}, "score": {"$numberLong": "5000000000"},
        "speed": {"$numberDouble": "2.5"}, "items": [true, null, {}], "at": {"$date": {"$numberLong": "1588327200000"}},
        "blob": {"$binary": {"base64": "AQI=", "subType": "00"}})";
    ValueMap ours{{"name", "Søren"},
                  {"coins", -7},
                  {"score", std::int64_t{5'000'000'000}},
                  {"speed", 2.5},
                  {"items", ValueList{true, nullptr, ValueMap()}},
                  {"at", DateTime(2020, 5, 1, 10, 0, 0, DateKind::Utc)},
                  {"blob", Bytes{1, 2}}};

    const Bytes written = Written(ours);
    bson_t view;
    // The view borrows the bytes without copying, so written must outlive it.
    ASSERT_TRUE(bson_init_static(&view, written.data(), written.size()));
    EXPECT_TRUE(bson_validate(&view, BSON_VALIDATE_UTF8, nullptr));
    const std::unique_ptr<char, void (*)(void*)> seen(bson_as_canonical_extended_json(&view, nullptr), bson_free);
    EXPECT_EQ(nlohmann::json::parse(seen.get()), nlohmann::json::parse("{" + std::string(SHARED) + "}"));

    // These kinds have no counterpart in Value: the object id comes back as its twelve bytes, the
    // pattern as "/a+/i", the code as its text and undefined as null.
    const std::string withForeignKinds = "{" + std::string(SHARED) + R"(, "id": {"$oid": "0102030405060708090a0b0c"},
        "pattern": {"$regularExpression": {"pattern": "a+", "options": "i"}}, "code": {"$code": "x = 1"},
        "gone": {"$undefined": true}})";
    const std::unique_ptr<bson_t, void (*)(bson_t*)> theirs(
        bson_new_from_json(AsBytes(withForeignKinds).data(), std::ssize(withForeignKinds), nullptr), bson_destroy);
    // The pointer is null if libbson rejects the text, and it is dereferenced below.
    ASSERT_TRUE(theirs);
    ours.Add("id", Hex("0102030405060708090a0b0c"));
    ours.Add("pattern", "/a+/i");
    ours.Add("code", "x = 1");
    ours.Add("gone", nullptr);
    EXPECT_EQ(ReadBsonObject(ByteView(bson_get_data(theirs.get()), theirs->len), false), ours);
}

}  // namespace
}  // namespace zemlin
