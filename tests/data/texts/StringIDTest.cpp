/*
 * Guards the generated-looking list of text keys: its size, its order and one constant that must
 * equal its own name.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "data/texts/StringID.h"

namespace zemlin {

TEST(StringID, ListsEveryKeyOnceInOrder) {
    const auto keys = StringID::entries();
    EXPECT_EQ(keys.size(), 1584u);
    // Looks for a key not smaller than the next; finding none proves strict order and no repeats.
    EXPECT_EQ(std::ranges::adjacent_find(keys, std::greater_equal()), keys.end());
    EXPECT_FALSE(keys.front().empty());
    EXPECT_STREQ(StringID::CHARACTERS_ELF_TRICHY, "CHARACTERS_ELF_TRICHY");
}

}  // namespace zemlin
