/*
 * Supplies the placeholder friends of the coin list: their reflected fields, a random name for one
 * of them, and a fixed default list. The list is returned by value, so changing an entry doesn't
 * affect what the next caller gets.
 */
#include "social/friends/CollectCoinsDummy.h"

#include <array>

#include "engine/reflect/TypeBuilder.h"
#include "foundation/collections/CollectionExtensions.h"

namespace zemlin {

void CollectCoinsDummy::Describe(TypeBuilder<CollectCoinsDummy>& type) {
    type.Field("name", &CollectCoinsDummy::name)
        .Field("hasBeenCollected", &CollectCoinsDummy::hasBeenCollected)
        .Field("fakeProgress", &CollectCoinsDummy::fakeProgress);
}

void CollectCoinsDummy::AssignRandomDummyFriendName() {
    static constexpr std::array<const char*, 9> NAMES = {
        "DUMMY_FRIEND_NAME_1", "DUMMY_FRIEND_NAME_2", "DUMMY_FRIEND_NAME_3",
        "DUMMY_FRIEND_NAME_4", "DUMMY_FRIEND_NAME_5", "DUMMY_FRIEND_NAME_6",
        "DUMMY_FRIEND_NAME_7", "DUMMY_FRIEND_NAME_8", "DUMMY_FRIEND_NAME_9",
    };
    // Overwrites the name without regard to other entries, so two placeholders can end up with the
    // same one.
    name = GetRandomElement(NAMES);
}

// Three friends still to collect from come first, then eleven collected ones with progress falling
// from 24 to 0. Names repeat, so a name doesn't identify an entry.
std::vector<CollectCoinsDummy> CollectCoinsDummyData::GetDefaultDummyList() {
    // clang-format off
    return {
        {"DUMMY_FRIEND_NAME_1", false, 0},
        {"DUMMY_FRIEND_NAME_2", false, 0},
        {"DUMMY_FRIEND_NAME_3", false, 0},
        {"DUMMY_FRIEND_NAME_1", true, 24},
        {"DUMMY_FRIEND_NAME_5", true, 22},
        {"DUMMY_FRIEND_NAME_6", true, 19},
        {"DUMMY_FRIEND_NAME_7", true, 15},
        {"DUMMY_FRIEND_NAME_3", true, 14},
        {"DUMMY_FRIEND_NAME_8", true, 10},
        {"DUMMY_FRIEND_NAME_1", true, 7},
        {"DUMMY_FRIEND_NAME_9", true, 2},
        {"DUMMY_FRIEND_NAME_4", true, 2},
        {"DUMMY_FRIEND_NAME_2", true, 1},
        {"DUMMY_FRIEND_NAME_3", true, 0},
    };
    // clang-format on
}

}  // namespace zemlin
