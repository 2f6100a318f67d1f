/*
 * Builds the high-score list as one flat vector of entries and binds those entries into pooled
 * cells. ReloadFriends drives a rebuild: SetListContent fills _contentList, the board realigns
 * itself, and the adapter turns the entries into rows for the list view. The content methods
 * append rows in display order and pass the same rank and element counters from row to row. They
 * also decide whether the lock and the log-in promotion show, so a change to one case has to keep
 * rows, lock and promotion in step.
 */
#include "ui/social/leaderboard/LeaderboardList.h"

#include <algorithm>

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "ui/colors/ColorData.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"
#include "ui/social/CellLook.h"
#include "ui/social/FriendHelperHighScore.h"
#include "ui/social/leaderboard/LeaderboardHeaderHelper.h"
#include "ui/social/leaderboard/LeaderboardRows.h"
#include "ui/social/login/FacebookLoginPromotion.h"

namespace zemlin {

using TScrollView::Container;
using State = LeaderboardScreenManager::LeaderboardScreenState;
using Type = LeaderboardCellType;

namespace {

constexpr const char* PROMOTION_LOCATION = "LeaderboardUI";

}  // namespace

// Rebuilding.

void LeaderboardList::ReloadFriends() {
    ++_rebuilds;
    // The order matters: the entries must exist before the view refills from them. The overlay's
    // anchors are updated after the refill, because binding a row can attach the overlay's top
    // edge to that row.
    SetListContent();
    UpdateAnchors();
    ShowBoardRows(listView(), _adapter, _contentList);
    if (const Ref<Widget> overlay = lockOverlay()) {
        overlay->UpdateAnchors();
    }
    const State state = LeaderboardScreenManager::Instance().screenState();
    // More than 3 is the same limit as GC_FRIENDS_THRESHOLD: with 4 friends the list scrolls to
    // the player, with 3 it stays where it is.
    const bool manyGameServiceFriends =
        state == State::GameCenter && SocialManager::instance()->FriendsSortedByScore().size() > 3;
    if (state == State::Facebook || state == State::FacebookAndGamecenter || manyGameServiceFriends) {
        ScrollToMyPosition();
    }
}

// A row index, not a rank, because headers and spaces take up places in _contentList too.
int LeaderboardList::GetMyIndexInTheList() const {
    return PlayerRowIndex(_contentList, Type::Player);
}

void LeaderboardList::ScrollToMyPosition() {
    const int mine = GetMyIndexInTheList();
    // The offset leaves two rows above the player. Index 5 gives position 3 and scrolls, while
    // index 2 gives 0 and returns below.
    const int position = mine - POSITION_OFFSET_IN_LIST;
    const Ref<TScrollView::ScrollView> list = listView();
    if (position < 1 || !list) {
        return;  // The player is among the first three, where the list starts anyway.
    }
    CentreBoardOnRow(*list, position, mine);
}

// Building the list.

void LeaderboardList::SetListContent() {
    FillBoardForState(*this);
}

// The content methods only append, so a build has to start from an emptied list or the rows of the
// last one stay in front.
void LeaderboardList::ResetFriendList() {
    _contentList.clear();
}

// The player comes first, without a rank, and carries adjustOverlay, so the lock overlay's top
// edge follows that row and the placeholders come below it.
void LeaderboardList::SetOfflineContent() {
    int rankCount = 1;
    int nElements = 0;
    InsertPlayerScoreToLeaderboard(rankCount, nElements, false, true, true);
    SetActiveFacebookLoginButton(true);
    AddDummiesToList(rankCount, nElements);
    AddOverlayAndLockList(true);
}

// The player's own unranked row is the whole list: no placeholders, no lock and no invitation to
// log in.
void LeaderboardList::SetAgeRestrictedContent() {
    int rankCount = 1;
    int nElements = 0;
    InsertPlayerScoreToLeaderboard(rankCount, nElements, false, false, false);
    SetActiveFacebookLoginButton(false);
    AddOverlayAndLockList(false);
}

void LeaderboardList::SetOnlineContent(State state) {
    const std::vector<Shared<Friend>> friends = SocialManager::instance()->FriendsSortedByScore();
    // The listing settles two separate things: whether to treat the player as connected, which
    // rules out placeholders and promotion, and whether the rows refuse dragging.
    const FriendsListing listing = ListingFor(state, friends.size(), GC_FRIENDS_THRESHOLD);
    SetActiveFacebookLoginButton(SetOnlineContentListForLeaderboard(listing.connected, friends, listing.locked));
}

// Three outcomes. Connected: scores alone, no lock, answers false. Not connected with 0 to 3
// friends: placeholders under the lock, answers true. Not connected with 4 or more: a Game Center
// header and the scores, no lock, and the promotion is switched on as the player's row goes in.
bool LeaderboardList::SetOnlineContentListForLeaderboard(bool fbConnected, const std::vector<Shared<Friend>>& friends,
                                                         bool lockList) {
    int rankCount = 1;
    int nElements = 0;
    const int count = static_cast<int>(friends.size());
    if (count == 0) {
        // Without friends the player still has a rank, unlike offline. Both branches below return
        // early, so this list gets no closing space.
        InsertPlayerScoreToLeaderboard(rankCount, nElements, true, true, true);
        if (fbConnected) {
            AddOverlayAndLockList(false);
            return false;
        }
        AddDummiesToList(rankCount, nElements);
        AddOverlayAndLockList(true);
        return true;
    }
    bool facebookButtonActive = false;
    if (!fbConnected) {
        AddGameCenterHeaderToList(lockList);
    }
    const bool promoteAfterPlayer = count >= GC_FRIENDS_THRESHOLD && !fbConnected;
    // The helper decides the order and calls back for each row. Both callbacks share the counters
    // by reference, so ranks and shading run on across friends and player.
    PlacePlayerAmongFriends(
        friends,
        [&](bool) {
            InsertPlayerScoreToLeaderboard(rankCount, nElements, true, lockList, false);
            facebookButtonActive = facebookButtonActive || promoteAfterPlayer;
        },
        [&](const Shared<Friend>& each) { InsertFriendScoreToLeaderboard(each, rankCount, nElements, lockList); });
    // With 2 friends the list is the Game Center header at index 0, three scores at 1 to 3, spaces
    // at 4 to 6, the Facebook header at 7, then the placeholders. The overlay's top edge follows
    // the last space, which leaves the real scores uncovered.
    if (count < GC_FRIENDS_THRESHOLD && !fbConnected) {
        facebookButtonActive = true;
        AddSpaceToList(lockList);
        AddSpaceToList(lockList);
        AddSpaceToList(lockList, true);
        AddFacebookHeaderToList(lockList);
        AddDummiesToList(rankCount, nElements);
        AddOverlayAndLockList(true);
    } else {
        AddOverlayAndLockList(false);
    }
    AddSpaceToList(lockList);
    return facebookButtonActive;
}

// The counters are taken by reference because the rows that follow continue from them. An unranked
// player passes isRanked on to the counting as well as to the cell.
void LeaderboardList::InsertPlayerScoreToLeaderboard(int& rankCount, int& nElements, bool isRanked, bool listLocked,
                                                     bool adjustOverlay) {
    auto [cell, dark] = AddCountedRow(_contentList, Type::Player, rankCount, nElements, isRanked);
    cell.isPlayerRanked = isRanked;
    cell.useDarkColor = dark;
    cell.lockList = listLocked;
    cell.adjustOverlay = adjustOverlay;
}

void LeaderboardList::InsertFriendScoreToLeaderboard(const Shared<Friend>& newFriend, int& rankCount, int& nElements,
                                                     bool listLocked) {
    auto [cell, dark] = AddCountedRow(_contentList, Type::Friend, rankCount, nElements, true);
    cell.friendToShow = newFriend;
    cell.useDarkColor = dark;
    cell.lockList = listLocked;
}

// Placeholders continue the ranks of the rows before them. They leave lockList at false, which has
// no effect, since the adapter doesn't set dragging for this kind.
void LeaderboardList::AddDummiesToList(int& rankCount, int& nElements) {
    for (const LeaderboardDummyData::LeaderboardDummy& dummy : LeaderboardDummyData::dummyData()) {
        auto [cell, dark] = AddCountedRow(_contentList, Type::DummyFriend, rankCount, nElements, true);
        cell.dummyFriend = dummy;
        cell.useDarkColor = dark;
    }
}

// Headers and spaces don't go through AddCountedRow, so they use up neither a rank nor a step of
// the shading.
void LeaderboardList::AddHeader(const char* key, Color color, bool lockList) {
    LeaderboardCell cell;
    cell.cellType = Type::Header;
    cell.headerText = Strings::Get(key);
    cell.headerColor = color;
    cell.lockList = lockList;
    _contentList.push_back(cell);
}

void LeaderboardList::AddGameCenterHeaderToList(bool lockList) {
    AddHeader(StringID::LEADERBOARD_HEADER_GAMECENTER, PaletteColor(&ColorData::bulbasaur), lockList);
}

void LeaderboardList::AddFacebookHeaderToList(bool lockList) {
    AddHeader(StringID::LEADERBOARD_HEADER_FACEBOOK, PaletteColor(&ColorData::ocean), lockList);
}

void LeaderboardList::AddSpaceToList(bool listLocked, bool adjustOverlay) {
    LeaderboardCell cell;
    cell.cellType = Type::Space;
    cell.lockList = listLocked;
    cell.adjustOverlay = adjustOverlay;
    _contentList.push_back(cell);
}

void LeaderboardList::SetActiveFacebookLoginButton(bool active) {
    const Ref<FacebookLoginPromotion> promotion = loginPromotion();
    if (!promotion) {
        return;
    }
    // The promotion is activated before Init, and Init runs again at each build that shows it,
    // with a fresh tap callback.
    promotion->Owner().SetActive(active);
    if (active) {
        promotion->Init(PROMOTION_LOCATION, promotionClicked());
    }
}

// Switches the lock's content only. Whether a row can be dragged is decided by its own lockList.
void LeaderboardList::AddOverlayAndLockList(bool enable) {
    if (const Ref<SceneObject> lock = lockContent()) {
        lock->SetActive(enable);
    }
}

// The adapter.

LeaderboardListAdapter::LeaderboardListAdapter(AdapterPayload payload)
    : ListAdapter(payload.contentList), _payload(std::move(payload)) {}

// The number picks the pool, so friends (0) and placeholders (2) are recycled apart here although
// they share a prefab.
int LeaderboardListAdapter::GetModelType(int index) const {
    return static_cast<int>(GetDataItem(index).cellType);
}

Ref<SceneObject> LeaderboardListAdapter::PrefabFor(LeaderboardCellType type) const {
    switch (type) {
        case Type::Friend:
        case Type::DummyFriend:
            return _payload.friendPrefab;
        case Type::Player:
            return _payload.playerPrefab;
        case Type::Space:
            return _payload.spacePrefab;
        case Type::Header:
            return _payload.headerPrefab;
        // A Facebook entry ends up here: it is logged and still gets a friend row, so the
        // container has a prefab to instantiate.
        default:
            LogNoCellMatch(EnumName(type));
            return _payload.friendPrefab;
    }
}

// Creates the cell if the view passes none, attaches the overlay if the entry asks for it, then
// binds the entry's data. A reused cell keeps the references found at its creation, so the search
// through its children happens once.
Shared<Container> LeaderboardListAdapter::GetContainer(Shared<Container> container, int dataIndex, bool isMeasurePass) {
    const LeaderboardCell& cell = GetDataItem(dataIndex);
    if (!container) {
        container = MakeShared<Container>(PrefabFor(cell.cellType));
        SceneObject& instance = *container->prefabInstance;
        if (cell.cellType == Type::Header) {
            container->controlComponent =
                LeaderboardCellReferences{{}, {}, instance.GetInChildren<LeaderboardHeaderHelper>(Inactive::Include)};
        } else if (cell.cellType != Type::Space) {
            container->controlComponent =
                LeaderboardCellReferences{{}, instance.GetInChildren<FriendHelperHighScore>(Inactive::Include), {}};
        }
        // Spaces are included, so a locked list can't be dragged by its gaps either.
        if (cell.cellType != Type::DummyFriend) {
            AllowDragging(instance, !cell.lockList);
        }
    }
    // This comes before the return for the measure pass, so the overlay is attached even when the
    // row is only being measured.
    if (cell.adjustOverlay && _payload.adjustOverlay) {
        _payload.adjustOverlay(Ref<Transform>(&container->modelTransform()));
    }
    // A space was given no references at creation, so it leaves here with nothing to bind.
    if (isMeasurePass || !container->controlComponent.has_value()) {
        return container;
    }
    // The cast throws std::bad_any_cast if the component holds another type, so whatever creates a
    // container must store this struct.
    LeaderboardCellReferences& references = std::any_cast<LeaderboardCellReferences&>(container->controlComponent);
    LeaderboardCell& entry = dataList().at(dataIndex);
    switch (entry.cellType) {
        case Type::Friend:
        case Type::Player:
            if (references.friendHelper) {
                BindScoreRow(entry, *references.friendHelper, entry.cellType == Type::Player, entry.useDarkColor);
            }
            break;
        case Type::DummyFriend:
            if (references.friendHelper) {
                references.friendHelper->InitDummy(entry.dummyFriend, entry.rank, entry.useDarkColor);
            }
            break;
        case Type::Header:
            if (references.headerHelper) {
                references.headerHelper->Setup(entry.headerText, entry.headerColor);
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
