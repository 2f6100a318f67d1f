#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A placeholder friend, for players who have no real ones to collect coins from.
struct CollectCoinsDummy {
    static void Describe(TypeBuilder<CollectCoinsDummy>& type);

    /// One of the nine placeholder names, at random: for a name that is no text key, as after an old save's migration.
    void AssignRandomDummyFriendName();

    std::string name;  ///< A text key.
    bool hasBeenCollected = false;
    int fakeProgress = 0;
};

class CollectCoinsDummyData {
public:
    static std::vector<CollectCoinsDummy> GetDefaultDummyList();
};

}  // namespace zemlin
