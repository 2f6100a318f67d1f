#pragma once

#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "social/lists/LeaderboardScreenManager.h"
#include "ui/lists/AbstractListAdapter.h"
#include "ui/social/leaderboard/BoardLogIn.h"
#include "ui/social/leaderboard/LeaderboardCell.h"

namespace engine {
class Panel;
}  // namespace engine

namespace zemlin {

namespace TScrollView {
class ScrollView;
}  // namespace TScrollView

/// A reduced leaderboard for a game-over panel: the player among their friends, with a button to log in to the
/// social network among the scores while the player isn't logged in there.
///
/// It builds only when the friends' scores it asks for as it starts have arrived; until then it stays empty.
class GameOverLeaderboardHandler : public Component, public BoardLogIn<GameOverLeaderboardHandler> {
public:
    static void Describe(TypeBuilder<GameOverLeaderboardHandler>& type);

    class LeaderboardListAdapter : public TScrollView::ListAdapter<LeaderboardGameoverCell> {
    public:
        LeaderboardListAdapter(std::vector<LeaderboardGameoverCell> list, Ref<SceneObject> friendPrefab,
                               Ref<SceneObject> facebookPrefab, Ref<SceneObject> playerPrefab,
                               Ref<SceneObject> spacePrefab, Ref<GameOverLeaderboardHandler> leaderboardScreen);

        int GetModelType(int index) const override;
        Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                    bool isMeasurePass) override;
        /// Shows another list from its first entry.
        void SetNewDataList(std::vector<LeaderboardGameoverCell> list);

        static constexpr int FRIEND_PREFAB = 0;
        static constexpr int FACEBOOK_PREFAB = 1;
        static constexpr int PLAYER_PREFAB = 2;
        static constexpr int SPACE_PREFAB = 3;

    private:
        Ref<GameOverLeaderboardHandler> _leaderboardScreen;
        Ref<SceneObject> _friendPrefab;
        Ref<SceneObject> _facebookPrefab;
        Ref<SceneObject> _playerPrefab;
        Ref<SceneObject> _spacePrefab;
    };

    static constexpr int GC_FRIENDS_THRESHOLD = 4;
    static constexpr int POSITION_OFFSET_IN_LIST = 2;

    void ReloadFriends();
    void ScrollToMyPosition();
    int GetMyIndexInTheList() const;

    void SetListContent();
    void ResetFriendList();
    void SetOfflineContent();
    void SetAgeRestrictedContent();
    void SetOnlineContent(LeaderboardScreenManager::LeaderboardScreenState state);
    void SetOnlineContentListForLeaderboard(bool fbConnected, const std::vector<Shared<Friend>>& friends,
                                            bool lockList);
    void InsertPlayerScoreToLeaderboard(int& rankCount, int& nElements, bool isRanked, bool listLocked);
    void InsertFriendScoreToLeaderboard(const Shared<Friend>& newFriend, int& rankCount, int& nElements,
                                        bool listLocked);
    /// A log-in button that takes a place among the scores.
    void AddFacebookButtonToList(int& nElements, bool noFriends, bool lockList);
    /// A log-in button beside the player's entry, outside the count.
    void InsertFacebookLoginButton();
    void AddSpaceToList();

    const std::vector<LeaderboardGameoverCell>& contentList() const { return _contentList; }

private:
    // A log-in that the log-in button entry starts: what this board does beyond the common steps.
    friend class BoardLogIn<GameOverLeaderboardHandler>;
    void AfterLogInRefused();
    void AfterLoggedIn();

    void WhenStarted() override;
    void WhenDisabled() override;

    void OnFriendScoresUpdated(bool /*success*/) { ReloadFriends(); }

    Ref<SceneObject> FriendPrefab;
    Ref<SceneObject> FacebookLoginPrefab;
    Ref<SceneObject> SpacePrefab;
    Ref<TScrollView::ScrollView> _scrollView;
    Ref<Panel> _scrollPanel;

    std::vector<LeaderboardGameoverCell> _contentList;
    Shared<LeaderboardListAdapter> _adapter;
};

}  // namespace zemlin
