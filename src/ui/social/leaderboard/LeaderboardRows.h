#pragma once

#include <algorithm>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "social/lists/LeaderboardScreenManager.h"
#include "ui/social/CellLook.h"
#include "ui/social/FriendHelperHighScore.h"

namespace zemlin::TScrollView {
class ScrollView;
}  // namespace zemlin::TScrollView

namespace zemlin {

class Friend;

/// Where the player's own row stands in a board's rows, or -1 when the board has none.
template <class Cell>
int PlayerRowIndex(const std::vector<Cell>& cells, decltype(Cell::cellType) playerType) {
    const auto player =
        std::find_if(cells.begin(), cells.end(), [&](const Cell& cell) { return cell.cellType == playerType; });
    return player == cells.end() ? -1 : static_cast<int>(player - cells.begin());
}

/// Scrolls a board so that row `position` starts half a row above the middle of its view, with the player's row
/// `playerRow` wholly in sight. Does nothing while the board has laid out no row yet.
void CentreBoardOnRow(TScrollView::ScrollView& board, int position, int playerRow);

/// Whether the player's social state lists friends: logged in to the social network, to the game service, or both.
inline bool ListsFriends(LeaderboardScreenManager::LeaderboardScreenState state) {
    using State = LeaderboardScreenManager::LeaderboardScreenState;
    return state == State::Facebook || state == State::FacebookAndGamecenter || state == State::GameCenter;
}

/// How a board lists the friends of a state that lists them: whether the player is on the social network, and whether
/// the board stays locked, as it does while the game service alone brings fewer than `fewestGameServiceFriends`.
struct FriendsListing {
    bool connected;
    bool locked;
};

inline FriendsListing ListingFor(LeaderboardScreenManager::LeaderboardScreenState state, std::size_t friends,
                                 int fewestGameServiceFriends) {
    const bool connected = state != LeaderboardScreenManager::LeaderboardScreenState::GameCenter;
    return {connected, !connected && static_cast<int>(friends) < fewestGameServiceFriends};
}

/// Hands a board's rows to its list view through its adapter, and lets the list be dragged between its rows unless
/// a row locks it. Without a list view nothing changes.
template <class List, class Adapter, class Cell>
void ShowBoardRows(const Ref<List>& list, const Shared<Adapter>& adapter, const std::vector<Cell>& rows) {
    if (!list) {
        return;
    }
    if (adapter) {
        adapter->dataList() = rows;
        list->SetAdapter(adapter);
    }
    AllowDraggingBetweenRows(list->Owner(), std::ranges::none_of(rows, &Cell::lockList));
}

/// Builds a board's rows afresh for the social state the player is in. The online content takes the state, as it
/// tells which services the friends come from.
template <class Board>
void FillBoardForState(Board& board) {
    board.ResetFriendList();
    const LeaderboardScreenManager::LeaderboardScreenState state = LeaderboardScreenManager::Instance().screenState();
    if (ListsFriends(state)) {
        board.SetOnlineContent(state);
    } else if (state == LeaderboardScreenManager::LeaderboardScreenState::AgeRestricted) {
        board.SetAgeRestrictedContent();
    } else {
        board.SetOfflineContent();
    }
}

/// A row just added to a board, and whether it takes the darker shade of the alternating rows.
template <class Cell>
struct CountedRow {
    Cell& cell;
    bool dark;
};

/// Adds a row of `type` that shows the rank `rankCount`. A row that takes its rank moves the rank on; every row
/// moves the count of rows on, whose parity shades them in turn.
template <class Cell>
CountedRow<Cell> AddCountedRow(std::vector<Cell>& rows, decltype(Cell::cellType) type, int& rankCount, int& nElements,
                               bool takesRank) {
    Cell& cell = rows.emplace_back();
    cell.cellType = type;
    cell.rank = rankCount;
    if (takesRank) {
        ++rankCount;
    }
    return {cell, nElements++ % 2 == 0};
}

/// Whether the player's high score reaches a friend's score.
bool HighScoreReaches(const Friend& other);

/// Walks the friends, best first, and puts the player before the first one whose score the high score reaches,
/// or after them all. `placePlayer` is told whether a friend follows the player.
template <class PlacePlayer, class AddFriend>
void PlacePlayerAmongFriends(const std::vector<Shared<Friend>>& friends, PlacePlayer placePlayer, AddFriend addFriend) {
    bool playerPlaced = false;
    for (const Shared<Friend>& each : friends) {
        // Read afresh: the high score may have moved since the last entry.
        if (!playerPlaced && HighScoreReaches(*each)) {
            placePlayer(true);
            playerPlaced = true;
        }
        addFriend(each);
    }
    if (!playerPlaced) {
        placePlayer(false);
    }
}

/// Draws a friend's or the player's row, shaded `dark` or not, into `helper`, and lets the entry redraw it as the
/// scores change.
template <class Cell>
void BindScoreRow(Cell& entry, FriendHelperHighScore& helper, bool isPlayer, bool dark) {
    if (isPlayer) {
        helper.InitLocalUser(entry.rank, dark, entry.isPlayerRanked);
    } else {
        helper.InitFriend(entry.friendToShow, entry.rank, dark);
    }
    entry.OnUpdateCell = {&helper, &FriendHelperHighScore::Refresh};
}

}  // namespace zemlin
