/*
 * Checks that random values follow from their seed, that ranges keep to their bounds, and that
 * identifiers survive a trip through text.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/runtime/Guid.h"
#include "engine/runtime/Random.h"

namespace engine {
namespace {

TEST(RandomStream, GivesThePublishedSequence) {
    RandomStream random(1234567);
    EXPECT_EQ(random.Bits(), 6457827717110365317u);
    EXPECT_EQ(random.Bits(), 3203168211198807973u);
}

TEST(RandomStream, LeavesOutTheTopOfAnIntegerRange) {
    const auto drawn = [](int start, int top) {
        RandomStream random(1);
        std::set<int> values;
        for (int i = 0; i < 100; ++i) {
            values.insert(random.Between(start, top));
        }
        return values;
    };
    EXPECT_EQ(drawn(-1, 2), (std::set{-1, 0, 1}));
    // The start is included and the top left out in either direction, so going down from 2 to -1
    // gives 2, 1 and 0.
    EXPECT_EQ(drawn(2, -1), (std::set{0, 1, 2}));
    EXPECT_EQ(drawn(5, 5), std::set{5});
    EXPECT_EQ(drawn(INT32_MIN, INT32_MAX).size(), 100u);
}

TEST(Entropy, RepeatsEverythingOnceItIsFixed) {
    // Braces evaluate their elements from left to right, so the draws come in the same order
    // whenever this is called.
    const auto draw = [] { return std::tuple{Guid::Generate(), SharedRandom().Bits(), RandomStream().Bits()}; };
    EXPECT_NE(Guid::Generate(), Guid::Generate());
    Entropy::Fix(7);
    const auto first = draw();
    Entropy::Fix(7);
    EXPECT_EQ(draw(), first);
    Entropy::Fix(8);
    EXPECT_NE(draw(), first);
}

TEST(Guid, ReadsItsTextForms) {
    const Guid guid = Guid::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}");
    // Octets stand in the order of the text; with the first group's bytes swapped this would be
    // 0x22.
    EXPECT_EQ(guid.ToOctets()[1], 0x11);
    EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::Parse(guid.ToString("N")), guid);
    for (const char* text : {"", "0011223-34455-6677-8899-aabbccddeeff", "00112233-4455-6677-8899-aabbccddeefg"}) {
        EXPECT_FALSE(Guid::TryParse(text)) << text;
    }
}

}  // namespace
}  // namespace engine
