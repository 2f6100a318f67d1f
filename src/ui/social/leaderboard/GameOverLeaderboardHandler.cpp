/*
 * Builds the game-over panel's list of entries from the player's state and friends, and turns
 * those entries into list cells. The answer to the score request made at the start leads to
 * ReloadFriends, which refills _contentList, shows it through the adapter and then scrolls towards
 * the player. While the list is filled, a rank count and an element count pass by reference from
 * one insert method to the next, so the order of the calls decides ranks and shades. A click on
 * the log-in button entry comes back from its cell to FacebookClicked.
 */
#include "ui/social/leaderboard/GameOverLeaderboardHandler.h"

#include <algorithm>

#include "data/earning/FacebookRewardsInfo.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "foundation/frames/CoroutineUtil.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"
#include "ui/slideins/SlideIn.h"
#include "ui/social/CellLook.h"
#include "ui/social/FriendHelperHighScore.h"
#include "ui/social/leaderboard/LeaderboardRows.h"
#include "ui/social/login/FacebookSlideIn.h"
#include "ui/social/login/FriendsLoginFBButton.h"

namespace zemlin {

ENGINE_REGISTER(GameOverLeaderboardHandler);

using TScrollView::Container;
using State = LeaderboardScreenManager::LeaderboardScreenState;
using Type = LeaderboardGameoverCellType;

void GameOverLeaderboardHandler::Describe(TypeBuilder<GameOverLeaderboardHandler>& type) {
    type.Base<Component>()
        .Field("FriendPrefab", &GameOverLeaderboardHandler::FriendPrefab)
        .Field("FacebookLoginPrefab", &GameOverLeaderboardHandler::FacebookLoginPrefab)
        .Field("SpacePrefab", &GameOverLeaderboardHandler::SpacePrefab)
        .Field("_scrollView", &GameOverLeaderboardHandler::_scrollView)
        .Field("_scrollPanel", &GameOverLeaderboardHandler::_scrollPanel);
}

void GameOverLeaderboardHandler::WhenStarted() {
    // The list is still empty here. FriendPrefab is given twice, so the player's row and the
    // friends' rows are made from the same prefab. The adapter is made before the scores are asked
    // for, because the answer goes to ReloadFriends, which uses it.
    _adapter = MakeShared<LeaderboardListAdapter>(_contentList, FriendPrefab, FacebookLoginPrefab, FriendPrefab,
                                                  SpacePrefab, Ref<GameOverLeaderboardHandler>(this));
    SocialManager::instance()->UpdateFriendScores({this, &GameOverLeaderboardHandler::OnFriendScoresUpdated});
}

void GameOverLeaderboardHandler::WhenDisabled() {
    DropLogIn();
}

// The order matters: the entries are rebuilt first, then shown, and the scroll comes last because
// it looks up the player in the new entries.
void GameOverLeaderboardHandler::ReloadFriends() {
    SetListContent();
    ShowBoardRows(_scrollView, _adapter, _contentList);
    if (ListsFriends(LeaderboardScreenManager::Instance().screenState())) {
        ScrollToMyPosition();
    }
}

int GameOverLeaderboardHandler::GetMyIndexInTheList() const {
    return PlayerRowIndex(_contentList, Type::Player);
}

void GameOverLeaderboardHandler::ScrollToMyPosition() {
    const int mine = GetMyIndexInTheList();
    // Aims two entries above the player. With the player at index 5 the position is 3, and at
    // index 2 it is 0; at index 0 or 1 it is negative, and the list stays where it is.
    const int position = mine - POSITION_OFFSET_IN_LIST;
    if (position < 0 || !_scrollView) {
        return;
    }
    CentreBoardOnRow(*_scrollView, position, mine);
}

void GameOverLeaderboardHandler::SetListContent() {
    FillBoardForState(*this);
}

void GameOverLeaderboardHandler::ResetFriendList() {
    _contentList.clear();
}

// The player's row has no rank and isn't locked, and the log-in button follows it as a counted
// entry marked as having no friends.
void GameOverLeaderboardHandler::SetOfflineContent() {
    int rankCount = 1;
    int nElements = 0;
    InsertPlayerScoreToLeaderboard(rankCount, nElements, false, false);
    AddFacebookButtonToList(nElements, true, false);
}

// Here the player's row stands alone, unranked and locked, with no log-in button, since the age
// gate refuses a log-in.
void GameOverLeaderboardHandler::SetAgeRestrictedContent() {
    int rankCount = 1;
    int nElements = 0;
    InsertPlayerScoreToLeaderboard(rankCount, nElements, false, true);
}

void GameOverLeaderboardHandler::SetOnlineContent(State state) {
    const std::vector<Shared<Friend>> friends = SocialManager::instance()->FriendsSortedByScore();
    // The friend count and the threshold of 4 go in with the state; what comes back settles
    // whether the log-in button is left out and whether the rows are locked.
    const FriendsListing listing = ListingFor(state, friends.size(), GC_FRIENDS_THRESHOLD);
    SetOnlineContentListForLeaderboard(listing.connected, friends, listing.locked);
}

void GameOverLeaderboardHandler::SetOnlineContentListForLeaderboard(bool fbConnected,
                                                                    const std::vector<Shared<Friend>>& friends,
                                                                    bool lockList) {
    int rankCount = 1;
    int nElements = 0;
    const int count = static_cast<int>(friends.size());
    // Without friends the player's row is locked whatever `lockList` says, while the button takes
    // `lockList` as given. This branch returns early, so no space entry closes the list.
    if (count == 0) {
        InsertPlayerScoreToLeaderboard(rankCount, nElements, true, true);
        if (!fbConnected) {
            AddFacebookButtonToList(nElements, true, lockList);
        }
        return;
    }
    // At most one of these two is true. For a player who isn't logged in, 4 friends put the button
    // right after the player's row, and 3 put it after the last row; a logged-in player gets
    // neither.
    const bool buttonAfterPlayer = !fbConnected && count >= GC_FRIENDS_THRESHOLD;
    const bool buttonAtEnd = !fbConnected && count < GC_FRIENDS_THRESHOLD;
    // Both callbacks share the two counters by reference, so the player's row and the friends'
    // rows are numbered in the one sequence in which they are placed.
    PlacePlayerAmongFriends(
        friends,
        [&](bool) {
            InsertPlayerScoreToLeaderboard(rankCount, nElements, true, lockList);
            if (buttonAfterPlayer) {
                InsertFacebookLoginButton();
            }
        },
        [&](const Shared<Friend>& each) { InsertFriendScoreToLeaderboard(each, rankCount, nElements, lockList); });
    if (buttonAtEnd) {
        InsertFacebookLoginButton();
    }
    AddSpaceToList();
}

void GameOverLeaderboardHandler::InsertPlayerScoreToLeaderboard(int& rankCount, int& nElements, bool isRanked,
                                                                bool listLocked) {
    // `cell` refers to the row already added to the list, so nothing is pushed afterwards. Fill it
    // in before another entry is added, as growth of the vector can move the rows.
    auto [cell, dark] = AddCountedRow(_contentList, Type::Player, rankCount, nElements, isRanked);
    cell.isPlayerRanked = isRanked;
    cell.useDarkColour = dark;
    cell.lockList = listLocked;
}

void GameOverLeaderboardHandler::InsertFriendScoreToLeaderboard(const Shared<Friend>& newFriend, int& rankCount,
                                                                int& nElements, bool listLocked) {
    // Friends are passed as ranked in every case; the player's row can go without a rank.
    auto [cell, dark] = AddCountedRow(_contentList, Type::Friend, rankCount, nElements, true);
    cell.friendToShow = newFriend;
    cell.useDarkColour = dark;
    cell.lockList = listLocked;
}

void GameOverLeaderboardHandler::AddFacebookButtonToList(int& nElements, bool noFriends, bool lockList) {
    LeaderboardGameoverCell cell;
    cell.cellType = Type::FacebookButton;
    cell.noFriends = noFriends;
    cell.lockList = lockList;
    // An even count gives the dark shade: 0 is dark, 1 is not. The count rises after the test,
    // ready for the next entry.
    cell.useDarkColour = nElements++ % 2 == 0;
    _contentList.push_back(cell);
}

// Leaves the element count alone, so the rows below the button keep the shades they would have
// without it. The cell's other fields stay at their defaults.
void GameOverLeaderboardHandler::InsertFacebookLoginButton() {
    LeaderboardGameoverCell cell;
    cell.cellType = Type::FacebookButton;
    _contentList.push_back(cell);
}

void GameOverLeaderboardHandler::AddSpaceToList() {
    LeaderboardGameoverCell cell;
    cell.cellType = Type::Space;
    _contentList.push_back(cell);
}

// Logging in from the button entry.

void GameOverLeaderboardHandler::AfterLogInRefused() {
    // Nothing will ever answer. The rebuild at the end of the frame puts the log-in button, which shows that it
    // connects, back as it was.
    CoroutineUtil::StartCoroutine(
        CoroutineUtil::ExecuteActionNextFrame({this, &GameOverLeaderboardHandler::ReloadFriends}));
}

// The success banner is queued just when the payout call returns false, so it doesn't come on top
// of a payout.
void GameOverLeaderboardHandler::AfterLoggedIn() {
    // No rebuild here: the list waits for the friends' scores.
    if (!FacebookRewardsInfo::PayoutRewardIfPossible()) {
        QueueFacebookSlideIn(FacebookSlideInState::ConnectSucceeded);
    }
}

// The adapter.

GameOverLeaderboardHandler::LeaderboardListAdapter::LeaderboardListAdapter(
    std::vector<LeaderboardGameoverCell> list, Ref<SceneObject> friendPrefab, Ref<SceneObject> facebookPrefab,
    Ref<SceneObject> playerPrefab, Ref<SceneObject> spacePrefab, Ref<GameOverLeaderboardHandler> leaderboardScreen)
    : ListAdapter(std::move(list)),
      _leaderboardScreen(std::move(leaderboardScreen)),
      _friendPrefab(std::move(friendPrefab)),
      _facebookPrefab(std::move(facebookPrefab)),
      _playerPrefab(std::move(playerPrefab)),
      _spacePrefab(std::move(spacePrefab)) {}

void GameOverLeaderboardHandler::LeaderboardListAdapter::SetNewDataList(std::vector<LeaderboardGameoverCell> list) {
    // The new entries go in before the notice, so that whatever reads the adapter in answer to it
    // finds them.
    dataList() = std::move(list);
    NotifyDataSetChanged(0);
}

// An unlisted cell type counts as a friend row, which agrees with GetContainer, where such an
// entry is built from the friend prefab. Keep the two in step.
int GameOverLeaderboardHandler::LeaderboardListAdapter::GetModelType(int index) const {
    switch (GetDataItem(index).cellType) {
        case Type::FacebookButton:
            return FACEBOOK_PREFAB;
        case Type::Player:
            return PLAYER_PREFAB;
        case Type::Space:
            return SPACE_PREFAB;
        default:
            return FRIEND_PREFAB;
    }
}

// Works in two stages: it builds a container if none is handed in, then fills it from the entry.
// The second stage also runs for a container that is handed in, so a reused cell takes on the data
// of its new entry.
Shared<Container> GameOverLeaderboardHandler::LeaderboardListAdapter::GetContainer(Shared<Container> container,
                                                                                   int dataIndex, bool isMeasurePass) {
    // An index outside the list throws here, before anything is built.
    LeaderboardGameoverCell& entry = dataList().at(dataIndex);
    if (!container) {
        switch (entry.cellType) {
            case Type::FacebookButton:
                container = MakeShared<Container>(_facebookPrefab);
                // Of the pair of references, the button's is set here and the score row's is left
                // empty; the branch for rows does the reverse. The binding below tests the one it
                // needs.
                container->controlComponent = LeaderboardGameoverCellReferences{
                    container->prefabInstance->GetInChildren<FriendsLoginFBButton>(Inactive::Include), {}};
                break;
            case Type::Space:
                container = MakeShared<Container>(_spacePrefab);
                break;
            default:
                // An unknown type is logged but still gets a friend row, so the caller receives a
                // container in any case.
                if (entry.cellType != Type::Friend && entry.cellType != Type::Player) {
                    LogNoCellMatch(EnumName(entry.cellType));
                }
                container = MakeShared<Container>(entry.cellType == Type::Player ? _playerPrefab : _friendPrefab);
                container->controlComponent = LeaderboardGameoverCellReferences{
                    {}, container->prefabInstance->GetInChildren<FriendHelperHighScore>(Inactive::Include)};
                // A touch on a cell's collider drags the list; a locked list's cells keep still.
                if (const Ref<Collider> collider = container->prefabInstance->Get<Collider>()) {
                    collider->SetEnabled(!entry.lockList);
                }
                break;
        }
    }
    // A measure pass gets the container built but not filled in. Space entries also leave here, as
    // they hold no references to bind.
    if (isMeasurePass || !container->controlComponent.has_value()) {
        return container;
    }
    // The cast throws if the container holds another type, so each branch above that stores
    // references must store this one.
    const auto& references = std::any_cast<LeaderboardGameoverCellReferences&>(container->controlComponent);
    switch (entry.cellType) {
        case Type::Friend:
        case Type::Player:
            if (references.friendHelper) {
                BindScoreRow(entry, *references.friendHelper, entry.cellType == Type::Player, entry.useDarkColour);
            }
            break;
        case Type::FacebookButton:
            // The cell is left unbound if the prefab has no button script or the handler's
            // reference is empty, as the click needs a handler to go to.
            if (references.facebookScript && _leaderboardScreen) {
                references.facebookScript->Init(
                    {_leaderboardScreen.Get(), &GameOverLeaderboardHandler::FacebookClicked}, true, entry.noFriends,
                    true, {});
            }
            break;
        case Type::Space:
            break;
        default:
            LogNoCellMatch(EnumName(entry.cellType));
            break;
    }
    return container;
}

}  // namespace zemlin
