/*
 * Feeds literal texts and trees to JsonApi and pins down where it departs from strict JSON. A
 * decode leaves its success flag, error index and snippet behind in JsonApi, so the checks read
 * them before the next decode. Written text is compared exactly, and once handed to nlohmann as a
 * second opinion. JsonDict and JsonList are then checked for how their getters convert or fall
 * back.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/time/DateTime.h"
#include "storage/json/JsonApi.h"
#include "storage/json/JsonErrors.h"

namespace zemlin {
namespace {

TEST(JsonText, ReadsMoreThanJson) {
    const std::pair<const char*, Value> cases[] = {
        {"  [1 2,,3,]", ValueList{1, 2, 3}},
        {R"({"a":1 "b":[] "a":2,,} and more)", ValueMap{{"a", 2}, {"b", ValueList()}}},
        {R"({1key":null})", ValueMap{{"key", nullptr}}},
        {"truex", true},
        {"1e5", 100000.0},
        {"0xFFFFFFFF", -1},
        {"0x1FFFFFFFF", std::int64_t{8589934591}},
        {R"("a\qb\/\u00e9\ud83d\ude00\u 41 ")", "ab/é😀A"},
    };
    for (const auto& [text, tree] : cases) {
        EXPECT_TRUE(JsonApi::DeserializeDom(text) == tree) << text;
        EXPECT_TRUE(JsonApi::LastDecodeSuccessful()) << text;
    }
}

TEST(JsonText, FailsAsAWholeAndSaysWhere) {
    // The snippet runs from five characters before the index to fifteen after it, clipped to the
    // text: index 14 shows characters 9 to 29. The long run of brackets stops at index 100, so
    // depth is bounded.
    const struct {
        std::string text;
        int index;
        const char* snippet;
    } cases[] = {
        {"", 0, ""},
        {"tru", 0, "tru"},
        {".5", 0, ".5"},
        {"[1:2]", 2, "[1:2]"},
        {R"("abc\u12)", 8, R"(c\u12)"},
        {R"({"lanes":[1, 2  }, "more":12345678901234})", 14, "[1, 2  }, \"more\":1234"},
        {std::string(100000, '['), 100, "[[[[[[[[[[[[[[[[[[[[["},
    };
    for (const auto& [text, index, snippet] : cases) {
        EXPECT_TRUE(JsonApi::DeserializeDom(text).IsNull()) << snippet;
        EXPECT_EQ(JsonApi::GetLastErrorIndex(), index) << snippet;
        EXPECT_EQ(JsonApi::GetLastErrorSnippet(), snippet);
    }
    for (const char* text : {"12ab", "-", "0x", R"("\uxyzw")"}) {
        EXPECT_THROW(JsonApi::DeserializeDom(text), FormatError) << text;
    }
    EXPECT_THROW(JsonApi::DeserializeDom("99999999999999999999"), OverflowError);
}

TEST(JsonText, WritesWithTabsOrWithoutWhiteSpace) {
    // 0.1f is widened to double before it is written, hence the seventeen digits.
    const Value tree = ValueMap{{"a", 1}, {"b", ValueList{2.0, 0.1f, 1e-5}}, {"c", ValueMap()}, {"d", ValueList()}};
    EXPECT_EQ(
        JsonApi::SerializeDom(tree),
        "{\n\t\"a\":1,\n\t\"b\":[\n\t\t2,\n\t\t0.10000000149011612,\n\t\t1E-05\n\t],\n\t\"c\":{\n\t},\n\t\"d\":[]\n}");

    const auto context = MakeShared<JsonContext>();
    context->RemoveWhitespace = true;
    EXPECT_EQ(JsonApi::SerializeDom(ValueList{"/é\x01", 'c', Decimal{{15}, 1}}, context),
              R"(["/\u00e9\u0001","c","1.5"])");
    // A kind that cannot be written, even two lists deep, voids the whole result; NaN throws
    // instead.
    EXPECT_EQ(JsonApi::SerializeDom(ValueList{ValueList{DateTime()}}), std::nullopt);
    EXPECT_THROW(JsonApi::SerializeDom(NAN), JsonSerializationException);
}

TEST(JsonText, AgreesWithAnIndependentLibrary) {
    // -9007199254740993 is -(2^53 + 1), which a double cannot hold, so integers must not pass
    // through one.
    const nlohmann::json theirs = {
        {"text", "tab\t\"quote\" 😀"}, {"numbers", {-9007199254740993, 1.0 / 3, 1e300}}, {"none", nullptr}};
    EXPECT_EQ(nlohmann::json::parse(*JsonApi::SerializeDom(JsonApi::DeserializeDom(theirs.dump(2)))), theirs);
}

TEST(JsonNodes, GettersForgive) {
    JsonDict dict = JsonDict::Deserialize(R"({"twelve":"12", "word":"x", "none":null, "list":[null]})");
    EXPECT_EQ(dict.GetInt("twelve", 7), 12);
    EXPECT_EQ(dict.GetInt("word", 7), 7);
    // A null that is present gives 0, not the fallback; only a value that will not convert gives
    // 7.
    EXPECT_EQ(dict.GetInt("none", 7), 0);
    EXPECT_EQ(dict.GetString("none", "fallback"), std::nullopt);
    EXPECT_EQ(dict.GetList("list").GetString(0, "fallback"), "fallback");
    EXPECT_THROW(dict.GetList("list").GetInt(1), ArgumentRangeError);

    dict.GetOrCreateDict("new").Entries().Set("kept", true);
    EXPECT_TRUE(dict.GetDict("new").GetBool("kept"));
    EXPECT_THROW(dict.GetOrCreateDict("word"), ArgumentError);
    EXPECT_FALSE(JsonList::ParseString("{}"));
}

}  // namespace
}  // namespace zemlin
