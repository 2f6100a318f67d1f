#pragma once

#include <string>
#include <vector>

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The made-up friends that fill the leaderboards of a player with few or none of their own. Shared by every
/// leaderboard and never changed.
class LeaderboardDummyData {
public:
    struct LeaderboardDummy {
        std::string name;  ///< A text key.
        int score = 0;
    };

    static const std::vector<LeaderboardDummy>& dummyData();
};

}  // namespace zemlin
