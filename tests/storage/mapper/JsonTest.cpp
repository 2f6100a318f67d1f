/*
 * Exercises TarvoJson's lenient reader, the JsonWriter behind its output, and JsonObject, which
 * wraps a map of values. Reader and writer are tested apart against fixed text, then crossed with
 * nlohmann so that neither vouches for the other. Nesting is limited on both sides, which is what
 * ends the endless input and the tree that contains itself.
 */
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/Guid.h"
#include "engine/runtime/time/DateTime.h"
#include "storage/mapper/JsonObject.h"
#include "storage/mapper/JsonWriter.h"
#include "storage/mapper/Nesting.h"
#include "storage/mapper/TarvoJson.h"

namespace zemlin {
namespace {

// Lets the JsonObject test see an enum stored by its name.
ENGINE_ENUM(Medal, Bronze, Silver);

Value Sample() {
    return ValueMap{{"a", 1}, {"b", ValueList{true, nullptr}}, {"c", ValueMap()}};
}

TEST(JsonReader, MakesTheBestOfBrokenText) {
    // Two outcomes are told apart here: a structural error makes the entire result null, even from
    // an inner list, while a bad number just becomes 0. An unknown word spoils a list but leaves a
    // map with a null member. An unclosed string is accepted, unknown escapes vanish, and a lone
    // half of a surrogate pair becomes U+FFFD. "1.2.3" has a point and so gives 0.0.
    const struct {
        const char* text;
        Value expected;
    } cases[] = {
        {"", nullptr},
        {"[1,,2", nullptr},
        {"[1,,2 3] trailing", ValueList{1, 2, 3}},
        {"[1:2]", nullptr},
        {"[[1:2],3]", nullptr},
        {"[1,oops]", nullptr},
        {R"({"a":tru})", ValueMap{{"a", nullptr}}},
        {R"({"a" 1})", nullptr},
        {R"({"a":1,"a":2,"A":3})", ValueMap{{"a", 2}, {"A", 3}}},
        {R"("abc)", "abc"},
        {R"("\x\/\)", "/"},
        {R"("\u00e9\ud83d\ude00\ud83d!")", "é😀\uFFFD!"},
        {"[2.0,20,-,12abc,1.2.3,99999999999999999999,1E+20]", ValueList{2.0, 20, 0, 0, 0.0, 0, 1e20}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(TarvoJson::Deserialize(text), expected) << text;
    }
    // With the flag set, keys that differ in case share one entry, which keeps the later value;
    // this holds beyond ASCII too.
    EXPECT_EQ(TarvoJson::Deserialize(R"({"É":1,"é":2})", true), (ValueMap{{"É", 2}}));
}

TEST(JsonReader, ThrowsForMissingCharactersAndEndlessNesting) {
    const std::string cases[] = {"  ", "[1, ", R"("\u00)", R"("\u00g0")", std::string(1'000'000, '[')};
    for (const std::string& text : cases) {
        EXPECT_THROW(TarvoJson::Deserialize(text), FormatError) << text.substr(0, 10);
    }
    // The limit itself is still allowed.
    EXPECT_TRUE(
        TarvoJson::Deserialize(std::string(MAX_NESTING_DEPTH, '[') + std::string(MAX_NESTING_DEPTH, ']')).IsList());
}

TEST(JsonWriter, HasThreeLayouts) {
    EXPECT_EQ(TarvoJson::Serialize(Sample()), R"({"a":1,"b":[true,null],"c":{}})");
    EXPECT_EQ(TarvoJson::Serialize(Sample(), true),
              "{\n  \"a\": 1,\n  \"b\": [\n    true,\n    null\n  ],\n  \"c\": {}\n}");

    std::string tabbed;
    // The tabbed layout has no blank behind the colon and gives an empty map a line break, but it
    // is otherwise the same tree.
    JsonWriter(tabbed, {.indentation = "\t", .breakEmptyObjects = true}).Write(Sample());
    EXPECT_EQ(tabbed, "{\n\t\"a\":1,\n\t\"b\":[\n\t\ttrue,\n\t\tnull\n\t],\n\t\"c\":{\n\t}\n}");
}

TEST(JsonWriter, SpellsEachKindOfValue) {
    // 0.1f is written with the digits a float needs, not those of its double. The decimal 150 with
    // scale 2 keeps its trailing zero as 1.50. Characters outside ASCII are escaped, the emoji as
    // a surrogate pair, while the slash stays bare. Infinity is written although JSON has no such
    // word.
    const struct {
        Value value;
        const char* text;
    } cases[] = {
        {"\t\r/\x7f\x01é😀", R"("\t\r/\u007f\u0001\u00e9\ud83d\ude00")"},
        {'"', R"("\"")"},
        {ValueList{0.1f, 1e20, 1e-5, 2.0, UINT64_MAX}, "[0.1,1E+20,1E-05,2,18446744073709551615]"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {Decimal{{150, 0, 0}, 2}, "1.50"},
        {Bytes{1, 2, 3, 4}, R"("AQIDBA==")"},
        {DateTime(2020, 5, 1, 8, 0, 0, DateKind::Utc), R"("2020-05-01T08:00:00.0000000Z")"},
        {Guid(), R"("00000000-0000-0000-0000-000000000000")"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(TarvoJson::Serialize(value), text);
    }
}

TEST(JsonWriter, RefusesATreeThatContainsItself) {
    Value loop = ValueList();
    // Copying a Value shares its list, so this puts the list inside itself.
    loop.AsList().push_back(loop);
    EXPECT_THROW(TarvoJson::Serialize(loop), FormatError);
    // Breaks the cycle, so that the list does not keep itself alive.
    loop.AsList().clear();
}

TEST(Json, AgreesWithAnIndependentLibrary) {
    // The ordered variant compares members in sequence, so the order written is checked as well.
    const nlohmann::ordered_json theirs = {{"text", "q\"\\\n\x1f Søren 😀"},
                                           {"numbers", {INT64_MIN, 0.1, 1e300, -2.5e-9}},
                                           {"nested", {{"none", nullptr}}}};
    const Value ours = ValueMap{{"text", "q\"\\\n\x1f Søren 😀"},
                                {"numbers", ValueList{INT64_MIN, 0.1, 1e300, -2.5e-9}},
                                {"nested", ValueMap{{"none", nullptr}}}};
    for (const bool fancy : {false, true}) {
        EXPECT_EQ(nlohmann::ordered_json::parse(TarvoJson::Serialize(ours, fancy)), theirs);
        EXPECT_EQ(TarvoJson::Deserialize(theirs.dump(fancy ? 4 : -1, ' ', fancy)), ours);
    }
}

TEST(JsonObject, ConvertsWhatItCanAndFallsBackOtherwise) {
    const auto json = JsonObject::Deserialize(
        R"({"n":5,"digits":"5","word":"five","none":null,"at":"2020-05-01 10:00:00","list":[1],"inner":{"n":2.5}})");
    EXPECT_EQ(json.Get<int>("digits"), 5);
    EXPECT_EQ(json.Get<std::string>("n"), "5");
    EXPECT_EQ(json.Get<int>("word", -1), -1);
    // Keys are matched exactly: "N" does not find "n".
    EXPECT_EQ(json.Get<int>("N", -1), -1);
    EXPECT_EQ(json.Get<DateTime>("at").ToString("O"), "2020-05-01T10:00:00.0000000Z");
    EXPECT_EQ(json.Get<ValueList>("list"), ValueList{1});
    EXPECT_EQ(json.Get<JsonObject>("inner").Get<int>("n"), 2);
    // Without a fallback, a missing key throws.
    EXPECT_THROW(json.Get<int>("missing"), InvalidCastError);
    EXPECT_THROW(JsonObject::Deserialize("[1]"), InvalidCastError);

    int number = 9;
    std::string text = "old";
    // Null converts to an empty string but not to an int. Even the failed call overwrites its
    // target, so 9 becomes 0.
    EXPECT_FALSE(json.TryGet("none", number));
    EXPECT_TRUE(json.TryGet("none", text));
    EXPECT_EQ(number, 0);
    EXPECT_EQ(text, "");
}

TEST(JsonObject, SharesItsMapAndStoresOnlyJson) {
    JsonObject json;
    JsonObject inner;
    // Stores the map itself, not a copy, so what is set on inner afterwards shows up in json.
    json.Set("inner", inner);
    // Set turns enums and dates into text at once, which keeps the map serializable.
    inner.Set("medal", Medal::Silver);
    inner.Set("at", DateTime(2020, 5, 1, 8, 0, 0, DateKind::Utc));
    EXPECT_EQ(json["inner"], (ValueMap{{"medal", "Silver"}, {"at", "2020-05-01T08:00:00.0000000Z"}}));
    EXPECT_TRUE(json.CanSerialize());
    // A Guid placed directly in a tree is found even inside a list and a map.
    EXPECT_FALSE(JsonObject::CanSerialize(ValueList{ValueMap{{"id", Guid()}}}));

    json.Remove("inner");
    json.Set("a", 1);
    EXPECT_EQ(json.Serialize(), "{\n  \"a\": 1\n}");
}

}  // namespace
}  // namespace zemlin
