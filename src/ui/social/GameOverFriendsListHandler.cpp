/*
 * Builds the strip of friends on the game-over screen and scrolls it to the player's entry. The
 * content is first gathered in _contentList, by rules that depend on the leaderboard state, and
 * then copied into an adapter, which turns each cell into a GameOverCellHelper entry when the
 * scroll view asks for it. Changed friends or fresh scores rebuild the list and reselect the
 * player's place. When the score count-up starts, the strip slides once by the width of an entry
 * to hint that it can be scrolled.
 */
#include "ui/social/GameOverFriendsListHandler.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/earning/FacebookRewardsInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widgets.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "storage/logging/QuexDebug.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"
#include "ui/lists/TUIScrollView.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/slideins/SlideIn.h"
#include "ui/social/GameOverCellHelper.h"
#include "ui/social/leaderboard/LeaderboardRows.h"
#include "ui/social/login/FacebookSlideIn.h"

namespace zemlin {

ENGINE_REGISTER(GameOverFriendsListHandler);

using TScrollView::Container;
using TScrollView::ContainerPivot;
using State = LeaderboardScreenManager::LeaderboardScreenState;

namespace {

void LogNoMatch(FriendsListCellType type) {
    QuexDebug::LogWarning(fmt::format("No cell type match for: {}", EnumName(type)));
}

}  // namespace

void GameOverFriendsListHandler::Describe(TypeBuilder<GameOverFriendsListHandler>& type) {
    type.Base<Component>()
        .Field("_cellPrefab", &GameOverFriendsListHandler::_cellPrefab)
        .Field("_scrollView", &GameOverFriendsListHandler::_scrollView)
        .Field("_scrollViewPanel", &GameOverFriendsListHandler::_scrollViewPanel)
        .Field("_scrollViewAnimationCurve", &GameOverFriendsListHandler::_scrollViewAnimationCurve)
        .Field("_scrollViewAnimationTime", &GameOverFriendsListHandler::_scrollViewAnimationTime)
        .Field("_scrollViewAnimationStartDelay", &GameOverFriendsListHandler::_scrollViewAnimationStartDelay);
}

// The list and adapter are built before the handlers are added and the scores requested, because
// both lead to ReloadFriends, which needs the adapter to pass on new content.
void GameOverFriendsListHandler::WhenEnabled() {
    if (!_initialized) {
        Init();
    }
    SocialManager::friendsChangedHandler.Add(this, &GameOverFriendsListHandler::OnFriendsChanged);
    GameOverScreen::onCountUpStarted.Add(this, &GameOverFriendsListHandler::ScrollToMyPosition);
    SocialManager::instance()->UpdateFriendScores({this, &GameOverFriendsListHandler::OnFriendScoresUpdated});
}

void GameOverFriendsListHandler::WhenDisabled() {
    SocialManager::friendsChangedHandler.Remove(this, &GameOverFriendsListHandler::OnFriendsChanged);
    GameOverScreen::onCountUpStarted.Remove(this, &GameOverFriendsListHandler::ScrollToMyPosition);
    DropLogIn();
}

void GameOverFriendsListHandler::OnFriendsChanged() {
    ReloadFriends();
}

void GameOverFriendsListHandler::OnFriendScoresUpdated(bool /*success*/) {
    ReloadFriends();
}

void GameOverFriendsListHandler::Init() {
    _initialized = true;
    SetListContent();
    // The adapter takes the list by value and so keeps a copy: later changes to _contentList don't
    // reach it until ReloadFriends assigns them.
    _adapter = MakeShared<FriendsListAdapter>(_contentList, _cellPrefab, Ref<GameOverFriendsListHandler>(this));
    if (_scrollView) {
        _scrollView->SetAdapter(_adapter);
    }
}

void GameOverFriendsListHandler::ReloadFriends() {
    SetListContent();
    if (_scrollView && _adapter) {
        _adapter->dataList() = _contentList;
        _scrollView->SetAdapter(_adapter);
    }
    // The selection follows the new content, since the player's index may have changed with it.
    // States that list no friends keep the strip where it is.
    if (ListsFriends(LeaderboardScreenManager::Instance().screenState())) {
        SetInitialListSelection();
    }
}

int GameOverFriendsListHandler::GetMyIndexInTheList() const {
    return PlayerRowIndex(_contentList, FriendsListCellType::Player);
}

// Picks the entry to select so that the player has POSITION_OFFSET_IN_LIST entries before them,
// held back near the end so that the last entries still fill the view. If that offset were 2 and
// VISIBLE_ITEMS_IN_LIST 4, then in a list of 8 a player at index 1 gives 0, at index 5 gives 3,
// and at index 7 gives min(5, 4) = 4.
int GameOverFriendsListHandler::SelectionPosition() const {
    const int mine = GetMyIndexInTheList();
    if (mine - POSITION_OFFSET_IN_LIST < 0) {
        return 0;
    }
    return std::min(mine - POSITION_OFFSET_IN_LIST, static_cast<int>(_contentList.size()) - VISIBLE_ITEMS_IN_LIST);
}

// Gives the offset that puts an entry of this width in the middle of the clip: a view 600 wide and
// an entry 120 wide give 300 - 60 = 240.
float GameOverFriendsListHandler::SelectionOffset(float containerWidth) {
    const Ref<Panel> panel = _scrollView ? _scrollView->rootPanel() : Ref<Panel>();
    const float viewWidth = panel ? panel->FinalClip().width : 0;
    return viewWidth / 2 - containerWidth / 2;
}

void GameOverFriendsListHandler::SetInitialListSelection() {
    if (!_scrollView) {
        return;
    }
    // The first visible container stands in for the width of the entries; until there is one,
    // nothing can be placed.
    const Shared<Container> first = _scrollView->GetFirstVisibleContainerOnScreen();
    if (!first) {
        return;
    }
    _scrollView->SetSelection(SelectionPosition(), ContainerPivot::Top, SelectionOffset(first->width));
}

// Chooses the side to slide in from. While more than VISIBLE_ITEMS_IN_LIST entries remain from the
// target on, it starts one entry further along and moves right; otherwise it starts one entry
// earlier and moves left. With 8 entries and 4 visible, target 3 leaves 5 and starts from 4, while
// target 4 leaves 4 and starts from 3. A target of 0 without enough entries after it gets no
// slide.
void GameOverFriendsListHandler::ScrollToMyPosition() {
    if (!_scrollView || _hasPeekedList) {
        return;
    }
    const int position = SelectionPosition();
    const Shared<Container> first = _scrollView->GetFirstVisibleContainerOnScreen();
    if (!first) {
        return;  // The peek stays due, for a later count-up.
    }
    const int remaining = static_cast<int>(_contentList.size()) - position;
    const float offset = SelectionOffset(first->width);
    if (remaining > VISIBLE_ITEMS_IN_LIST) {
        Peek(position + 1, offset, first->width);
    } else if (position >= 1) {
        Peek(position - 1, offset, -first->width);
    }
}

void GameOverFriendsListHandler::Peek(int position, float offset, float distance) {
    // Set before the routine starts, so that another count-up during the delay can't begin a
    // second slide.
    _hasPeekedList = true;
    if (const Ref<TUIScrollView> pane = _scrollView->uiScrollView()) {
        // Dragging is off until the slide completes, because both would move the strip and its
        // clip at the same time.
        pane->SetEnabled(false);
    }
    // The strip moves to the entry it slides from only as the slide starts: chosen at once, it would stand there
    // through the start delay, with the player's own entry pushed out of view.
    const auto allowDrags = [this] {
        if (_scrollView && _scrollView->uiScrollView()) {
            _scrollView->uiScrollView()->SetEnabled(true);
        }
    };
    const auto select = [this, position, offset] {
        if (_scrollView) {
            _scrollView->SetSelection(position, ContainerPivot::Top, offset);
        }
    };
    StartRoutine(PeekListAnimation(distance, _scrollViewAnimationTime, {this, allowDrags}, {this, select}));
}

Routine GameOverFriendsListHandler::PeekListAnimation(float distance, float duration, Callback<> onComplete,
                                                      Callback<> beforeSliding) {
    co_await Seconds(_scrollViewAnimationStartDelay);
    if (!_scrollView || !_scrollViewPanel) {
        co_return;
    }
    if (beforeSliding) {
        beforeSliding();
    }
    // The start values are read after beforeSliding, because the selection it makes can shift the
    // strip.
    Transform& view = _scrollView->Node();
    const Vec3 startPosition = view.LocalPosition();
    const Vec3 endPosition = startPosition + Vec3(distance, 0, 0);
    const Vec2 startOffset = _scrollViewPanel->ClipOffset();
    const Vec2 endOffset(startOffset.x - distance, startOffset.y);
    // With a duration of 0 the loop is skipped, so t / duration never divides by zero and the
    // strip goes straight to its end position.
    for (float t = 0; t < duration; t += Time::Delta()) {
        const float along = _scrollViewAnimationCurve.Evaluate(t / duration);
        // The view and its clip offset move by equal and opposite amounts, so the window stays in
        // place while the entries pass through it: with a distance of 120, halfway along the view
        // is at +60 and the clip at -60.
        view.SetLocalPosition(startPosition + (endPosition - startPosition) * along);
        _scrollViewPanel->SetClipOffset(startOffset + (endOffset - startOffset) * along);
        co_await NextFrame();
    }
    // The last step of the loop falls short of the full duration, so the exact end values are set
    // here.
    view.SetLocalPosition(endPosition);
    _scrollViewPanel->SetClipOffset(endOffset);
    if (onComplete) {
        onComplete();
    }
}

void GameOverFriendsListHandler::SetListContent() {
    FillBoardForState(*this);
}

// The content methods below only append, so the list has to be emptied before one of them fills it
// again.
void GameOverFriendsListHandler::ResetFriendList() {
    _contentList.clear();
}

void GameOverFriendsListHandler::SetOfflineContent() {
    SetPlayerAndDummies(false);
}

void GameOverFriendsListHandler::SetAgeRestrictedContent() {
    SetPlayerAndDummies(true);
}

// The player comes first and unranked, then the invitation unless the player is age-restricted,
// then the placeholders. With three placeholders that makes five entries offline and four under
// the age restriction.
void GameOverFriendsListHandler::SetPlayerAndDummies(bool isAgeRestricted) {
    int rankCount = 1;
    int nElements = 0;
    InsertPlayerScoreToLeaderboard(rankCount, nElements, false);
    if (!isAgeRestricted) {
        InsertAddFriendsToLeaderboard(nElements);
    }
    InsertDummiesToLeaderboard(LeaderboardDummyData::dummyData(), nElements);
}

void GameOverFriendsListHandler::SetOnlineContent(State state) {
    SetOnlineContentListForLeaderboard(SocialManager::instance()->FriendsSortedByScore(),
                                       state == State::Facebook || state == State::FacebookAndGamecenter);
}

void GameOverFriendsListHandler::SetOnlineContentListForLeaderboard(const std::vector<Shared<Friend>>& friends,
                                                                    bool isFbLogged) {
    // Both callbacks share these counters by reference, so the numbering runs on across player and
    // friends. The invitation takes no rank: for a friend, the player and another friend, it lands
    // third in the list without touching rankCount.
    int rankCount = 1;
    int nElements = 0;
    PlacePlayerAmongFriends(
        friends,
        [&](bool beforeFriend) {
            InsertPlayerScoreToLeaderboard(rankCount, nElements, true);
            // The invitation follows the player only where a friend comes after.
            if (beforeFriend && !isFbLogged) {
                InsertAddFriendsToLeaderboard(nElements);
            }
        },
        [&](const Shared<Friend>& each) { InsertFriendScoreToLeaderboard(each, rankCount, nElements); });
}

// isRanked also goes into the cell, where InitLocalUser later reads it to show or hide the rank
// badge.
void GameOverFriendsListHandler::InsertPlayerScoreToLeaderboard(int& rankCount, int& nElements, bool isRanked) {
    AddCountedRow(_contentList, FriendsListCellType::Player, rankCount, nElements, isRanked).cell.isPlayerRanked =
        isRanked;
}

void GameOverFriendsListHandler::InsertFriendScoreToLeaderboard(const Shared<Friend>& newFriend, int& rankCount,
                                                                int& nElements) {
    AddCountedRow(_contentList, FriendsListCellType::Friend, rankCount, nElements, true).cell.friendToShow = newFriend;
}

// Only nElements is counted, as neither the invitation nor a placeholder shows a rank.
void GameOverFriendsListHandler::InsertAddFriendsToLeaderboard(int& nElements) {
    GameOverFriendsListCell cell;
    cell.cellType = FriendsListCellType::AddFriends;
    _contentList.push_back(cell);
    ++nElements;
}

void GameOverFriendsListHandler::InsertDummiesToLeaderboard(
    const std::vector<LeaderboardDummyData::LeaderboardDummy>& dummies, int& nElements) {
    for (const LeaderboardDummyData::LeaderboardDummy& dummy : dummies) {
        GameOverFriendsListCell cell;
        cell.dummy = dummy;
        cell.cellType = FriendsListCellType::Dummy;
        _contentList.push_back(cell);
        ++nElements;
    }
}

void GameOverFriendsListHandler::AfterLogInRefused() {
    // The strip stays as it is: nothing will ever answer.
}

void GameOverFriendsListHandler::AfterLoggedIn() {
    // The friends-changed event and the game-over screen rebuild the strip.
    if (FacebookRewardsInfo::CanPayoutReward()) {
        FacebookRewardsInfo::PayoutRewardIfPossible();
    } else {
        QueueFacebookSlideIn(FacebookSlideInState::ConnectSucceeded);
    }
}

GameOverFriendsListHandler::FriendsListAdapter::FriendsListAdapter(std::vector<GameOverFriendsListCell> list,
                                                                   Ref<SceneObject> friendPrefab,
                                                                   Ref<GameOverFriendsListHandler> listHandler)
    : ListAdapter(std::move(list)), _friendPrefab(std::move(friendPrefab)), _listHandler(std::move(listHandler)) {}

// Makes a container when none is passed in and otherwise refills the old one, relying on each Init
// of the helper to reset what it showed before. The cell's type doesn't affect which prefab is
// used, so any container can serve any cell.
Shared<Container> GameOverFriendsListHandler::FriendsListAdapter::GetContainer(Shared<Container> container,
                                                                               int dataIndex, bool isMeasurePass) {
    const GameOverFriendsListCell& cell = GetDataItem(dataIndex);
    if (!container) {
        if (cell.cellType > FriendsListCellType::AddFriends) {
            LogNoMatch(cell.cellType);
        }
        container = MakeShared<Container>(_friendPrefab);
        // A copy is made outside the interface; only on the list's layer does the interface's camera touch it.
        if (_listHandler && _listHandler->_scrollView) {
            Widgets::SetSubtreeLayer(*container->prefabInstance, _listHandler->_scrollView->Owner().Layer());
        }
        // The helper is looked up once and kept with the container, so that recycling needs no new
        // search. Inactive children are included, so a helper on a hidden part is found too.
        container->controlComponent =
            FriendsListReferences{container->prefabInstance->GetInChildren<GameOverCellHelper>(Inactive::Include)};
    }
    // Measuring needs only the container, so the pass ends before an Init could write labels or
    // subscribe to updates.
    if (isMeasurePass) {
        return container;
    }
    const Ref<GameOverCellHelper> helper =
        std::any_cast<FriendsListReferences&>(container->controlComponent).cellHelper;
    if (!helper) {
        return container;
    }
    switch (cell.cellType) {
        case FriendsListCellType::Player:
            helper->InitLocalUser(cell.rank, cell.isPlayerRanked);
            break;
        case FriendsListCellType::Friend:
            helper->InitFriend(cell.friendToShow, cell.rank);
            break;
        case FriendsListCellType::Dummy:
            helper->InitDummy(cell.dummy);
            break;
        case FriendsListCellType::AddFriends:
            if (_listHandler) {
                helper->InitAddFriends({_listHandler.Get(), &GameOverFriendsListHandler::FacebookClicked});
            }
            break;
        default:
            LogNoMatch(cell.cellType);
            break;
    }
    return container;
}

}  // namespace zemlin
