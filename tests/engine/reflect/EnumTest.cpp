/*
 * Checks the tables that the enum macros build: the order of members, the names of values and the
 * parsing of text back into numbers. The two enums hold the awkward cases, such as negative
 * values, aliases, names that differ only in case, and flags that combine others.
 */
#include <gtest/gtest.h>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Errors.h"

namespace engine {
namespace {

constexpr int Sum(int a, int b) {
    return a + b;
}

// Depot follows Yard and is 17, Terminus shares that value, Far is 100 and far is 101.
ENGINE_ENUM(Track, Siding = -1, Main, Yard = 0x10, Depot, Terminus = Depot, Far = Sum(90, 10), far);

struct Wagon {
    ENGINE_NESTED_FLAGS(Doors, None = 0, Left = 1 << 0, Right = 1 << 1, Both = Left | Right, Rear = 1 << 31);
};

TEST(Enum, ListsMembersByUnsignedValue) {
    using enum Track;
    // Siding is -1, which is the largest value when read as unsigned, so it comes last.
    EXPECT_EQ(EnumValues<Track>(), (std::vector{Main, Yard, Depot, Terminus, Far, far, Siding}));
    EXPECT_TRUE(IsEnumMember(Track(101)));
    EXPECT_FALSE(IsEnumMember(Track(1)));
}

TEST(Enum, NamesMembersAndCombinedFlags) {
    using Doors = Wagon::Doors;
    EXPECT_EQ(EnumName(Track::Siding), "Siding");
    EXPECT_EQ(EnumName(Track::Terminus), "Depot");
    // 116 is Yard plus Far, but a plain enum does not split a value into names as flags do.
    EXPECT_EQ(EnumName(Track(116)), "116");
    EXPECT_EQ(EnumName(Doors::None), "None");
    EXPECT_EQ(EnumName(Doors::Left | Doors::Rear), "Left, Rear");
    // Both is preferred to Left and Right, as it covers the two bits together.
    EXPECT_EQ(EnumName(Doors::Left | Doors::Right | Doors::Rear), "Both, Rear");
    // Left covers 1 of the 5, but the remaining 4 has no name, so the whole value is printed as a
    // number.
    EXPECT_EQ(EnumName(Doors(5)), "5");
}

TEST(Enum, ParsesNamesListsAndNumbers) {
    const struct {
        const char* text;
        bool ignoreCase;
        std::optional<int> value;
    } cases[] = {
        {"Yard", false, 16}, {"yard", false, {}},   {" yARD ", true, 16},       {"far", true, 101},
        {"FAR", true, 100},  {"-7", false, -7},     {"Yard, Far", false, 116},  {"", false, {}},
        {"Yard,", true, {}}, {"Yard, X", true, {}}, {"99999999999", false, {}},
    };
    // With case ignored, an exact match still wins: "far" gives 101, while "FAR" gives 100, the
    // first that fits.
    for (const auto& [text, ignoreCase, value] : cases) {
        EXPECT_EQ(EnumTableOf(Track()).TryParse(text, ignoreCase), value) << text;
    }
    EXPECT_THROW(ParseEnum<Track>("Moon"), ArgumentError);
}

}  // namespace
}  // namespace engine
