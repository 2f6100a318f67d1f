#pragma once

#include <vector>

#include "engine/math/HermiteCurve.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "social/lists/LeaderboardDummyData.h"
#include "social/lists/LeaderboardScreenManager.h"
#include "ui/lists/AbstractListAdapter.h"
#include "ui/social/leaderboard/BoardLogIn.h"

namespace engine {
class Panel;
}  // namespace engine

namespace zemlin {

class Friend;
class GameOverCellHelper;

namespace TScrollView {
class ScrollView;
}  // namespace TScrollView

ENGINE_ENUM(FriendsListCellType, Player = 0, Friend = 1, Dummy = 2, AddFriends = 3);

/// An entry of the game-over friends strip.
struct GameOverFriendsListCell {
    int rank = 0;
    bool isPlayerRanked = false;
    Shared<Friend> friendToShow;
    LeaderboardDummyData::LeaderboardDummy dummy;
    FriendsListCellType cellType = FriendsListCellType::Player;
};

/// What the strip keeps of each of its cells.
struct FriendsListReferences {
    Ref<GameOverCellHelper> cellHelper;
};

/// The game-over screen's strip of the player among their friends, best first, or among placeholder friends while
/// no network's friends are to hand. As the coins start to count up it slides one entry towards the player, once for
/// each showing of the screen.
///
/// The screen places it, clears its peek with `Reset` each time it shows, calls `ReloadFriends` when its friends
/// change, and raises `GameOverScreen::onCountUpStarted` as the count-up starts.
class GameOverFriendsListHandler : public Component, public BoardLogIn<GameOverFriendsListHandler> {
public:
    static void Describe(TypeBuilder<GameOverFriendsListHandler>& type);

    class FriendsListAdapter : public TScrollView::ListAdapter<GameOverFriendsListCell> {
    public:
        FriendsListAdapter(std::vector<GameOverFriendsListCell> list, Ref<SceneObject> friendPrefab,
                           Ref<GameOverFriendsListHandler> listHandler);

        Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                    bool isMeasurePass) override;
        int GetModelType(int /*index*/) const override { return FRIEND_PREFAB; }

        static constexpr int FRIEND_PREFAB = 0;

    private:
        Ref<SceneObject> _friendPrefab;
        Ref<GameOverFriendsListHandler> _listHandler;
    };

    static constexpr int POSITION_OFFSET_IN_LIST = 2;
    static constexpr int VISIBLE_ITEMS_IN_LIST = 6;

    void Init();
    void Reset() { _hasPeekedList = false; }
    void ReloadFriends();
    void SetInitialListSelection();
    void ScrollToMyPosition();
    /// Slides the entries by `distance` inside the still view, after the start delay and `beforeSliding`. Run it with
    /// `StartRoutine`.
    Routine PeekListAnimation(float distance, float duration, Callback<> onComplete, Callback<> beforeSliding = {});
    int GetMyIndexInTheList() const;

    void SetListContent();
    void ResetFriendList();
    void SetOfflineContent();
    void SetAgeRestrictedContent();
    void SetPlayerAndDummies(bool isAgeRestricted);
    void SetOnlineContent(LeaderboardScreenManager::LeaderboardScreenState state);
    void SetOnlineContentListForLeaderboard(const std::vector<Shared<Friend>>& friends, bool isFbLogged);
    void InsertPlayerScoreToLeaderboard(int& rankCount, int& nElements, bool isRanked);
    void InsertFriendScoreToLeaderboard(const Shared<Friend>& newFriend, int& rankCount, int& nElements);
    void InsertAddFriendsToLeaderboard(int& nElements);
    void InsertDummiesToLeaderboard(const std::vector<LeaderboardDummyData::LeaderboardDummy>& dummies, int& nElements);

    const std::vector<GameOverFriendsListCell>& contentList() const { return _contentList; }
    bool hasPeekedList() const { return _hasPeekedList; }

private:
    // A log-in that the add-friends entry starts: what this board does beyond the common steps.
    friend class BoardLogIn<GameOverFriendsListHandler>;
    void AfterLogInRefused();
    void AfterLoggedIn();

    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnFriendsChanged();
    void OnFriendScoresUpdated(bool success);
    /// Where the selection puts the player: two entries from the start, or as near as the end allows.
    int SelectionPosition() const;
    float SelectionOffset(float containerWidth);
    void Peek(int position, float offset, float distance);

    Ref<SceneObject> _cellPrefab;
    Ref<TScrollView::ScrollView> _scrollView;
    Ref<Panel> _scrollViewPanel;
    HermiteCurve _scrollViewAnimationCurve = HermiteCurve::EaseInOut(0, 0, 1, 1);
    float _scrollViewAnimationTime = 0.6f;        ///< Seconds of the slide; much under 0.3 reads as a jump.
    float _scrollViewAnimationStartDelay = 0.3f;  ///< Seconds after the count-up starts.

    bool _initialized = false;
    std::vector<GameOverFriendsListCell> _contentList;
    Shared<FriendsListAdapter> _adapter;
    bool _hasPeekedList = false;
};

}  // namespace zemlin
