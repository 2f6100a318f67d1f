/*
 * Checks the dynamic value type and its ordered map: which conversions are refused, when copies
 * share their contents, how decimals print and how keys are found. A value converts only when the
 * kind allows it and the number fits.
 */
#include <gtest/gtest.h>

#include "engine/reflect/Value.h"
#include "engine/runtime/Errors.h"

namespace engine {
namespace {

TEST(Value, RefusesOtherKindsAndNumbersThatDoNotFit) {
    EXPECT_EQ(Value(std::uint16_t{7}).Kind(), ValueKind::UInt16);
    EXPECT_EQ(Value(7).AsDouble(), 7.0);
    // An integer may be read as a double, but a double is not read as an integer even when it is
    // whole.
    EXPECT_THROW(Value(7.0).AsInt(), InvalidCastError);
    EXPECT_THROW(Value("7").AsDouble(), InvalidCastError);
    // 2147483648 is one more than an int can hold.
    EXPECT_THROW(Value(std::int64_t{1} << 31).AsInt(), OverflowError);
    EXPECT_THROW(Value(UINT64_MAX).AsInt64(), OverflowError);
    EXPECT_THROW(Value(-1).AsUInt64(), OverflowError);
    // Both have the same 64 bits set, so the comparison has to go by number.
    EXPECT_NE(Value(UINT64_MAX), Value(-1));
}

TEST(Value, CopiesShareContainersAndClonesDoNot) {
    Value original = ValueMap{{"lanes", ValueList{1, 2}}};
    const Value copy = original;
    const Value clone = original.Clone();
    original.AsMap().Find("lanes")->AsList().push_back(3);
    EXPECT_EQ(copy["lanes"], (ValueList{1, 2, 3}));
    EXPECT_EQ(clone["lanes"], (ValueList{1, 2}));

    // Assigns a value from inside itself: the list has to outlive the map that held it.
    original = original["lanes"];
    EXPECT_EQ(original.AsList().size(), 3u);
}

TEST(Value, PrintsDecimalsWithTheirStoredDigits) {
    // 150 with two decimal places prints as 1.50, keeping the final zero.
    EXPECT_EQ((Decimal{{150, 0, 0}, 2}).ToString(), "1.50");
    EXPECT_EQ((Decimal{{5, 0, 0}, 3, true}).ToString(), "-0.005");
    // All 96 bits set give the largest magnitude, 2 to the power of 96 less 1.
    EXPECT_EQ((Decimal{{~0u, ~0u, ~0u}}).ToString(), "79228162514264337593543950335");
}

TEST(ValueMap, KeepsOrderAndFindsKeysAtAnySize) {
    for (const int size : {3, 9, 300}) {
        for (const bool ignoreCase : {false, true}) {
            ValueMap map = ValueMap::WithKeyCase(ignoreCase);
            // Adds in descending order, so insertion order differs from sorted order and "key1"
            // comes last.
            for (int i = size; i > 0; --i) {
                map.Add("key" + std::to_string(i), i);
            }
            // With case ignored this replaces the value of "key1" and keeps its spelling;
            // otherwise it adds a new entry at the end.
            map.Set("KEY1", "shouted");
            EXPECT_TRUE(map.Remove("key2"));

            EXPECT_EQ(map.begin()->second, size);
            EXPECT_EQ(map.end()[-1].first, ignoreCase ? "key1" : "KEY1");
            EXPECT_EQ(map["key1"], ignoreCase ? Value("shouted") : Value(1));
            EXPECT_FALSE(map.Contains("key2"));
            EXPECT_THROW(map.Add("key3", 0), ArgumentError);
        }
    }
}

}  // namespace
}  // namespace engine
