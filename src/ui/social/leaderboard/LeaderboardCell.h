#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "social/lists/LeaderboardDummyData.h"

namespace zemlin {

class Friend;
class FriendHelperHighScore;
class FriendsLoginFBButton;
class LeaderboardHeaderHelper;

/// Saved nowhere, but adapters use the numbers as the kinds of cell that share a pool.
ENGINE_ENUM(LeaderboardCellType, Friend = 0, Player = 1, DummyFriend = 2, Space = 3, Header = 4, Facebook = 5);

/// An entry of the friends' high-score leaderboard.
struct LeaderboardCell {
    LeaderboardCellType cellType = LeaderboardCellType::Friend;
    Shared<Friend> friendToShow;
    LeaderboardDummyData::LeaderboardDummy dummyFriend;
    int rank = 0;
    bool isPlayerRanked = false;
    bool useDarkColor = false;  ///< Alternates down the list.
    bool lockList = false;      ///< Dragging the entry doesn't scroll the list.
    std::string headerText;
    Color headerColor;
    bool adjustOverlay = false;  ///< The lock overlay's top edge follows this entry.
    bool noFriends = false;
    /// The refresh of the friend or player row that shows the entry, while one does.
    Callback<> OnUpdateCell;

    void UpdateCell() const {
        if (OnUpdateCell) {
            OnUpdateCell();
        }
    }
};

ENGINE_ENUM(LeaderboardGameoverCellType, Friend = 0, FacebookButton = 1, Player = 2, Space = 3);

/// An entry of the game-over screen's reduced leaderboard, which offers a log-in button among the scores.
struct LeaderboardGameoverCell {
    LeaderboardGameoverCellType cellType = LeaderboardGameoverCellType::Friend;
    Shared<Friend> friendToShow;
    LeaderboardDummyData::LeaderboardDummy dummyFriend;
    int rank = 0;
    bool isPlayerRanked = false;
    bool useDarkColour = false;
    bool lockList = false;
    bool noFriends = false;  ///< On a log-in button: the player has no friends to hand yet.
    Callback<> OnUpdateCell;

    void UpdateCell() const {
        if (OnUpdateCell) {
            OnUpdateCell();
        }
    }
};

/// What a leaderboard keeps of each of its cells.
struct LeaderboardCellReferences {
    Ref<FriendsLoginFBButton> facebookScript;
    Ref<FriendHelperHighScore> friendHelper;
    Ref<LeaderboardHeaderHelper> headerHelper;
};

/// What the reduced leaderboard keeps of each of its cells.
struct LeaderboardGameoverCellReferences {
    Ref<FriendsLoginFBButton> facebookScript;
    Ref<FriendHelperHighScore> friendHelper;
};

}  // namespace zemlin
