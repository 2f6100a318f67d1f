/*
 * Takes described C++ types through TarvoSerializer in both directions. Each type's Describe
 * registers its constructors, fields and properties, and the serializer works from that
 * description alone. FromJson and ToJson wrap the trip from text to object and back, so most tests
 * are a text going in and a text expected out. The others check BSON and streams, error reports,
 * key matching, cycles, and the renaming and binding done by TarvoSerializerMapping.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "storage/mapper/ConversionHelper.h"
#include "storage/mapper/TarvoJson.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/mapper/TarvoSerializerMapping.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/CharacterReader.h"

namespace zemlin {
namespace {

using testing::ThrowsMessage;

ENGINE_FLAGS(Perks, Magnet = 1, Jetpack = 2);

// Abstract, so it can be read only where a mapping names a concrete type. Rank has a getter and no
// setter: it is written but cannot be assigned.
struct Prize {
    static void Describe(TypeBuilder<Prize>& type) {
        type.Abstract().Field("label", &Prize::label).Property("Rank", [](const Prize&) { return 1; });
    }
    virtual ~Prize() = default;

    std::string label;
};

// Base links the two descriptions, which is how label and Rank also belong to this type.
struct CoinPrize : Prize {
    static void Describe(TypeBuilder<CoinPrize>& type) { type.Base<Prize>().Field("coins", &CoinPrize::coins); }

    int coins = 0;
};

// Has no default constructor, so the serializer must choose one from the keys. The "#" and "?"
// added by the constructors reveal which one ran.
struct Ticket {
    static void Describe(TypeBuilder<Ticket>& type) {
        type.Constructor<int>({"number"}).Constructor<std::string>({"code"}).Field("code", &Ticket::code);
    }
    explicit Ticket(int number) : code("#" + std::to_string(number)) {}
    explicit Ticket(std::string text) : code(std::move(text) + "?") {}

    std::string code;
};

// Holds one member of each kind the serializer supports. Two entries share the field secret:
// "_secret" is not public because of its underscore, and "cache" is marked NotStored. Neither may
// be read or written.
struct Profile {
    static void Describe(TypeBuilder<Profile>& type) {
        type.Namespace("Saves")
            .Property("Level", &Profile::Level, &Profile::SetLevel)
            .Field("firstName", &Profile::firstName)
            .Field("_secret", &Profile::secret)
            .Field("cache", &Profile::secret, NotStored())
            .Field("best", &Profile::best)
            .Field("unlocked", &Profile::unlocked)
            .Field("tags", &Profile::tags)
            .Field("letters", &Profile::letters)
            .Field("id", &Profile::id)
            .Field("blob", &Profile::blob)
            .Field("seen", &Profile::seen)
            .Field("played", &Profile::played)
            .Field("rival", &Profile::rival)
            .Field("extra", &Profile::extra);
    }
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }

    // Starts at 1, not 0, so a test can tell an untouched level from one reset to its default.
    int level = 1;
    std::string firstName;
    int secret = 0;
    std::optional<float> best;
    OrderedMap<Perks, std::optional<DateTime>> unlocked;
    OrderedSet<std::string> tags;
    std::vector<char> letters;
    Guid id;
    Bytes blob;
    DateWithOffset seen;
    Duration played;
    // May point back to its own profile, which the cycle test uses.
    Shared<Profile> rival;
    Value extra;
};

// Matches the writer's output to the letter, so it serves as input and as expectation. Fields come
// before properties, which puts Level last. The null rival is left out, but the null inside the
// unlocked map stays.
constexpr std::string_view FULL_PROFILE =
    R"({"firstName":"Ada","best":0.1,"unlocked":{"Jetpack":"2020-05-01T08:00:00.1230000Z","Magnet":null},)"
    R"("tags":["b","a"],"letters":"hi","id":"00112233-4455-6677-8899-aabbccddeeff","blob":"AQI=",)"
    R"("seen":"2020-05-01T10:00:00.0000000+05:30","played":"1.02:03:04","extra":{"k":[1]},"Level":7})";

template <class T>
T FromJson(std::string_view json, const TarvoSerializer& serializer = {}) {
    TextCursor reader(json);
    // Moves the value out of the temporary holder that ReadJsonValue returns.
    return std::move(*serializer.ReadJsonValue(TypeOf<T>(), reader).template As<T>());
}

template <class T>
std::string ToJson(const T& value, const TarvoSerializerMapping* mapping = nullptr) {
    return TarvoJson::Serialize(TypedPointer::To(value), mapping);
}

// Forwards reading and offers nothing about position or length, so an object must be readable
// without going back. The source is borrowed and advances along with it.
class OneWayStream : public Stream {
public:
    explicit OneWayStream(Stream& source) : _source(source) {}
    bool CanRead() const override { return true; }
    std::size_t Read(std::span<std::uint8_t> buffer) override { return _source.Read(buffer); }

private:
    Stream& _source;
};

TEST(TarvoSerializer, ReadsBackEitherFormWhicheverItIsSetToWrite) {
    auto profile = FromJson<Profile>(FULL_PROFILE);
    EXPECT_EQ(profile.best, 0.1f);
    // One day, 2 hours, 3 minutes and 4 seconds: 86400 + 7200 + 180 + 4.
    EXPECT_EQ(profile.played, Duration::Seconds(93'784));
    // Must be missing from the output, which is still expected to equal FULL_PROFILE.
    profile.secret = 5;

    for (const auto format : EnumValues<TarvoSerializerFormat>()) {
        TarvoSerializer writer;
        writer.serializerFormat = format;
        BufferStream stream;
        writer.WriteObject(TypedPointer::To(profile), stream);
        const std::int64_t end = stream.Position();
        // Puts other data right behind the object, so the position check below proves that reading
        // stops at its end.
        stream.Write(AsBytes("next"));

        stream.SetPosition(0);
        // Has to leave the position alone, because the read that follows starts from it.
        EXPECT_EQ(TarvoSerializer::CouldBeBson(stream), format == TarvoSerializerFormat::Bson);
        // Uses a fresh serializer with the default format, which must recognise both forms by
        // itself.
        EXPECT_EQ(ToJson(*TarvoSerializer().ReadObject(TypeOf<Profile>(), stream, false).As<Profile>()), FULL_PROFILE);
        EXPECT_EQ(stream.Position(), end);

        stream.SetPosition(0);
        OneWayStream oneWay(stream);
        // Here the writer does the reading, so its format agrees with the bytes.
        EXPECT_EQ(ToJson(*writer.ReadObject(TypeOf<Profile>(), oneWay, true).As<Profile>()), FULL_PROFILE);
    }
}

TEST(TarvoSerializer, ConvertsBetweenPlainValues) {
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Values out of range fail
    // instead of wrapping. Flags convert from text, where "3" is 1 + 2 and so both names, but not
    // from a number. The keys "1" and "01" both become 1, and the duplicate fails the map. A date
    // without a zone is taken as UTC, and offsets beyond 14 hours are refused.
    const struct {
        const Type& type;
        const char* json;
        const char* result;  ///< Null where the conversion fails.
    } cases[] = {
        {TypeOf<int>(), "2.5", "2"},
        {TypeOf<int>(), "3.5", "4"},
        {TypeOf<int>(), R"(" -12 ")", "-12"},
        {TypeOf<int>(), "true", "1"},
        {TypeOf<int>(), "null", nullptr},
        {TypeOf<int>(), "[1]", nullptr},
        {TypeOf<std::uint8_t>(), "300", nullptr},
        {TypeOf<std::int64_t>(), "1.0E+19", nullptr},
        {TypeOf<std::uint64_t>(), R"("18446744073709551615")", "18446744073709551615"},
        {TypeOf<double>(), R"("1,000.5")", "1000.5"},
        {TypeOf<bool>(), R"(" tRUE")", "true"},
        {TypeOf<bool>(), "0.0", "false"},
        {TypeOf<char>(), "65", R"("A")"},
        {TypeOf<std::string>(), "false", R"("False")"},
        {TypeOf<std::string>(), "{}", nullptr},
        {TypeOf<Bytes>(), "[1,2]", R"("AQI=")"},
        {TypeOf<std::optional<int>>(), "5", "5"},
        {TypeOf<std::optional<Perks>>(), R"("jetpack")", R"("Jetpack")"},
        {TypeOf<Perks>(), R"("3")", R"("Magnet, Jetpack")"},
        {TypeOf<Perks>(), "3", nullptr},
        {TypeOf<Perks>(), "1.0", nullptr},
        {TypeOf<OrderedMap<int, int>>(), R"({"1":1,"01":2})", nullptr},
        {TypeOf<DateTime>(), R"("2020-05-01 10:00:00")", R"("2020-05-01T10:00:00.0000000Z")"},
        {TypeOf<DateWithOffset>(), R"("Fri, 01 May 2020 10:00:00 GMT")", R"("2020-05-01T10:00:00.0000000+00:00")"},
        {TypeOf<DateWithOffset>(), R"("2020-05-01T10:00:00-3")", R"("2020-05-01T10:00:00.0000000-03:00")"},
        {TypeOf<DateWithOffset>(), R"("2020-05-01T10:00:00+14:30")", nullptr},
    };
    for (const auto& [type, json, result] : cases) {
        // Wrapped in a lambda so that the conversion runs inside the check, where a throw can be
        // caught.
        const auto convert = [&] { return TarvoSerializer().ConvertValue(type, TarvoJson::Deserialize(json)); };
        if (result) {
            EXPECT_EQ(TarvoJson::Serialize(convert(), nullptr), result) << json;
        } else {
            EXPECT_THROW(convert(), InvalidCastError) << json;
        }
    }
}

TEST(TarvoSerializer, NamesTheFailingMemberOrSkipsIt) {
    constexpr std::string_view JSON = R"({"level":"abc","firstName":"Ada"})";
    // Caught by hand because the outer error names just the type; the member and the bad value are
    // in its inner error.
    try {
        FromJson<Profile>(JSON);
        FAIL();
    } catch (const InvalidCastError& error) {
        EXPECT_STREQ(error.what(), "Could not convert map to Saves.Profile");
        EXPECT_THAT([&] { std::rethrow_exception(error.Inner()); },
                    ThrowsMessage<InvalidCastError>(R"(Error assigning Level. Could not convert "abc" to Int32)"));
    }

    TarvoSerializer forgiving;
    forgiving.ignoreErrors = true;
    const auto profile = FromJson<Profile>(JSON, forgiving);
    // The failed member is set to 0, not left at its initial 1, and the members after it are still
    // read.
    EXPECT_EQ(profile.level, 0);
    EXPECT_EQ(profile.firstName, "Ada");
}

TEST(TarvoSerializer, MatchesKeysLooselyAndOnlyToPublicMembers) {
    // Case and the hyphen are ignored, so the first two keys both mean firstName and the later one
    // wins. Keys without a usable member are skipped silently.
    const auto profile = FromJson<Profile>(R"({"firstname":"A","First-Name":"B","_secret":3,"cache":4,"other":5})");
    EXPECT_EQ(profile.firstName, "B");
    EXPECT_EQ(profile.secret, 0);
    EXPECT_EQ(profile.level, 1);
    EXPECT_FALSE(FromJson<Shared<Profile>>("null"));
    EXPECT_EQ(FromJson<Value>(R"({"A":1})")["a"], 1);

    TarvoSerializer exact;
    // A key in the wrong case is now treated as unknown, not as an error.
    exact.ignoreCase = false;
    EXPECT_EQ(FromJson<Profile>(R"({"firstname":"A"})", exact).firstName, "");
}

TEST(TarvoSerializer, AnObjectAskedForAsTheParsersOwnMapKeepsItsLooseKeys) {
    EXPECT_TRUE(FromJson<ValueMap>(R"({"Ab":1})").Contains("aB"));
    // The loose lookup has to survive at each depth, including maps held by a Value or by another
    // container.
    EXPECT_EQ(FromJson<Profile>(R"({"extra":{"K":{"L":1}}})").extra["k"]["l"], 1);
    const auto nested = FromJson<OrderedMap<std::string, ValueMap>>(R"({"A":{"B":1}})");
    EXPECT_EQ(nested.at("A")["b"], 1);
    TarvoSerializer exact;
    exact.ignoreCase = false;
    EXPECT_FALSE(FromJson<ValueMap>(R"({"Ab":1})", exact).Contains("aB"));
}

TEST(TarvoSerializer, UsesTheFirstConstructorWhoseArgumentsConvert) {
    // The int constructor fails for {} because nothing converts to a number, so the string one
    // runs with empty text. For "X" it yields "X?", which the field code then overwrites with "X".
    const auto tickets = FromJson<std::vector<Ticket>>(R"([{"number":4},{},{"code":"X"}])");
    EXPECT_EQ(ToJson(tickets), R"([{"code":"#4"},{"code":"?"},{"code":"X"}])");
}

TEST(TarvoSerializer, RefusesNothingAndCycles) {
    BufferStream stream;
    const auto profile = MakeShared<Profile>();
    // The null is refused by the writer itself, before there is anything to put in the stream.
    EXPECT_THROW(TarvoSerializer().WriteObject(TypedPointer::To(profile->rival), stream), NullArgumentError);
    profile->rival = profile;
    EXPECT_THROW(TarvoSerializer().WriteObject(TypedPointer::To(profile), stream), FormatError);
    // The failure leaves no partial output behind.
    EXPECT_EQ(stream.Length(), 0);
    // Breaks the cycle; otherwise the profile would hold a reference to itself and never be freed.
    profile->rival = nullptr;
}

TEST(TarvoSerializerMapping, RenamesMembersAndBindsAbstractTypes) {
    EXPECT_THROW(FromJson<Shared<Prize>>("{}"), InvalidCastError);

    TarvoSerializer serializer;
    serializer.mapping = MakeShared<TarvoSerializerMapping>();
    // Passing true sets the name used for writing, and leaving it out sets the one for reading:
    // coins is read from "cash" and written as "gold".
    serializer.mapping->Map<Prize>()
        .To<CoinPrize>()
        .Map(&CoinPrize::coins, "gold", true)
        .Map(&CoinPrize::coins, "cash")
        .Map(&Prize::label, "title", true)
        .Map(TypeOf<Prize>(), "Rank", "place", true);

    // A base's mapping reaches a derived record's properties, but not its fields.
    const auto prize = FromJson<Shared<Prize>>(R"({"coins":1,"cash":2,"title":"T","label":"L"})", serializer);
    // The real type behind the Prize pointer decides what is written, so gold appears. Rank takes
    // its new name from the base, while label keeps its own.
    EXPECT_EQ(ToJson(prize, serializer.mapping.Get()), R"({"label":"L","gold":2,"place":1})");

    // A base member already uses this name, so Map refuses it at once.
    EXPECT_THROW(serializer.mapping->Map(&CoinPrize::coins, "label", true), ArgumentError);
    EXPECT_THROW(serializer.mapping->Map(TypeOf<Profile>(), "_secret", "x"), ArgumentError);
    EXPECT_THAT([&] { serializer.mapping->Map<Profile>().To<Ticket>(); },
                ThrowsMessage<InvalidCastError>("Cannot assign a Ticket to a Saves.Profile"));

    TarvoSerializerMapping clashing;
    // Accepted here, where the mapping knows nothing about Prize; the clash surfaces when a record
    // is turned into a dictionary.
    clashing.Map(&CoinPrize::coins, "label", true);
    EXPECT_THROW(ConversionHelper::ValueAsDictionary(TypedPointer::To(prize), &clashing), ArgumentError);
}

}  // namespace
}  // namespace zemlin
