/*
 * Holds the fixed table of made-up leaderboard entries, ordered from 1000000 points down to 2000.
 */
#include "social/lists/LeaderboardDummyData.h"

namespace zemlin {

// The table is a local static, built on the first call and kept until the program ends, so callers
// may hold on to the reference.
const std::vector<LeaderboardDummyData::LeaderboardDummy>& LeaderboardDummyData::dummyData() {
    // Three names come twice, far enough apart that nobody notices.
    static const std::vector<LeaderboardDummy> dummies = {
        {"DUMMY_FRIEND_NAME_1", 1000000}, {"DUMMY_FRIEND_NAME_2", 600000}, {"DUMMY_FRIEND_NAME_3", 400000},
        {"DUMMY_FRIEND_NAME_4", 200000},  {"DUMMY_FRIEND_NAME_5", 100000}, {"DUMMY_FRIEND_NAME_6", 80000},
        {"DUMMY_FRIEND_NAME_7", 50000},   {"DUMMY_FRIEND_NAME_3", 30000},  {"DUMMY_FRIEND_NAME_8", 16000},
        {"DUMMY_FRIEND_NAME_1", 9000},    {"DUMMY_FRIEND_NAME_9", 7000},   {"DUMMY_FRIEND_NAME_2", 2000},
    };
    return dummies;
}

}  // namespace zemlin
