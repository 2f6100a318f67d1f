/*
 * Checks conversions between enum values and positions, and bit operations on flags, with a small
 * flags type.
 */
#include <gtest/gtest.h>

#include "engine/platform/Console.h"
#include "engine/runtime/Errors.h"
#include "foundation/reflection/EnumUtility.h"
#include "foundation/reflection/FlagsHelper.h"

namespace zemlin {
namespace {

// Declared out of numeric order, so that position by value differs from position by declaration:
// High comes first after None but has index 3.
ENGINE_FLAGS(Heights, None = 0, High = 4, Low = 1, Middle = 2);

TEST(EnumUtility, CountsPositionsByValue) {
    EXPECT_EQ(EnumUtility::ConvertEnumToIntArray<Heights>(), (std::vector{0, 1, 2, 4}));
    EXPECT_EQ(EnumUtility::ConvertIndexToEnumValue<Heights>(3), Heights::High);
    EXPECT_EQ(EnumUtility::ConvertEnumValueToIndex(Heights::Low), 1);
    EXPECT_THROW(EnumUtility::ConvertIndexToEnumValue<Heights>(4), ArgumentRangeError);
    EXPECT_THROW(EnumUtility::ConvertIndexToEnumValue<Heights>(-1), ArgumentRangeError);

    const int errors = Console::ErrorCount();
    // An undeclared value gives -1 and one logged error, whereas a bad index throws.
    EXPECT_EQ(EnumUtility::ConvertEnumValueToIndex(Heights(8)), -1);
    EXPECT_EQ(Console::ErrorCount(), errors + 1);
}

TEST(FlagsHelper, TakesOneCommonBitAsSet) {
    // 5 and 6 share only bit 4, and that is enough.
    EXPECT_TRUE(FlagsHelper::IsSet(Heights(5), Heights(6)));
    EXPECT_FALSE(FlagsHelper::IsSet(Heights(7), Heights::None));

    auto flags = Heights(16);
    FlagsHelper::SetEverything(flags);
    // The undeclared bit 16 survives: 16 + 7 = 23.
    EXPECT_EQ(flags, Heights(23));
    FlagsHelper::Unset(flags, Heights::Middle);
    EXPECT_EQ(flags, Heights(21));
}

}  // namespace
}  // namespace zemlin
