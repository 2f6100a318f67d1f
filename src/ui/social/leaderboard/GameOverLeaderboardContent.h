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
class Label;
class Panel;
class Widget;
}  // namespace engine

namespace zemlin {

class FacebookLoginPromotion;

namespace TScrollView {
class ScrollView;
}  // namespace TScrollView

/// The game-over screen's leaderboard tab: the player among their friends, best first. A player with no friends to
/// hand sees twelve placeholder friends under a lock and an invitation to log in to the social network.
///
/// It builds afresh each time the tab opens, again on the next frame, and while it shows when the friends change, the
/// application comes back or the friends' scores arrive.
class GameOverLeaderboardContent : public Component, public BoardLogIn<GameOverLeaderboardContent> {
public:
    static void Describe(TypeBuilder<GameOverLeaderboardContent>& type);

    class LeaderboardListAdapter : public TScrollView::ListAdapter<LeaderboardCell> {
    public:
        struct AdapterPayload {
            std::vector<LeaderboardCell> contentList;
            Ref<SceneObject> friendPrefab;
            Ref<SceneObject> playerPrefab;
            Ref<SceneObject> spacePrefab;
            Ref<SceneObject> headerPrefab;
            Callback<Ref<Transform>> adjustOverlay;
        };

        explicit LeaderboardListAdapter(AdapterPayload payload);

        int GetModelType(int index) const override;
        Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                    bool isMeasurePass) override;

    private:
        Ref<SceneObject> PrefabFor(LeaderboardCellType type) const;

        AdapterPayload _payload;
    };

    static constexpr int GC_FRIENDS_THRESHOLD = 4;  ///< Fewer game-service friends keep the list locked.
    static constexpr int POSITION_OFFSET_IN_LIST = 2;

    void Init();
    void UpdateAnchors();

    void ReloadFriends();
    int GetMyIndexInTheList() const;
    void ScrollToMyPosition();

    void SetListContent();
    void ResetFriendList();
    void SetOfflineContent();
    void SetAgeRestrictedContent();
    void SetOnlineContent(LeaderboardScreenManager::LeaderboardScreenState state);
    /// Answers whether the log-in promotion is to show.
    bool SetOnlineContentListForLeaderboard(bool fbConnected, const std::vector<Shared<Friend>>& friends,
                                            bool lockList);
    void InsertPlayerScoreToLeaderboard(int& rankCount, int& nElements, bool isRanked, bool listLocked,
                                        bool adjustOverlay);
    void InsertFriendScoreToLeaderboard(const Shared<Friend>& newFriend, int& rankCount, int& nElements,
                                        bool listLocked);
    void AddDummiesToList(int& rankCount, int& nElements);
    void AddGameCenterHeaderToList(bool lockList);
    void AddFacebookHeaderToList(bool lockList);
    void AddSpaceToList(bool listLocked, bool adjustOverlay = false);

    void SetActiveFacebookLoginButton(bool active);
    void AddOverlayAndLockList(bool enable);
    void AdjustLockOverlay(Ref<Transform> target);

    const std::vector<LeaderboardCell>& contentList() const { return _contentList; }
    bool hasInitialised() const { return _hasInitialised; }
    int rebuilds() const { return _rebuilds; }

private:
    // A log-in that the log-in promotion starts: what this board does beyond the common steps.
    friend class BoardLogIn<GameOverLeaderboardContent>;
    void AfterLogInRefused();
    void AfterLoggedIn();

    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnFriendsChanged() { ReloadFriends(); }
    void OnFriendScoresUpdated(bool /*success*/) { ReloadFriends(); }
    void AddHeader(const char* key, Color color, bool lockList);

    Ref<SceneObject> _friendPrefab;
    Ref<FacebookLoginPromotion> _facebookContent;
    Ref<SceneObject> _spacePrefab;
    Ref<SceneObject> _headerPrefab;
    Ref<Label> _titleLabel;
    Ref<TScrollView::ScrollView> _scrollView;
    Ref<Panel> _scrollPanel;
    Ref<Widget> _overlaySizer;
    Ref<SceneObject> _lockContent;

    std::vector<LeaderboardCell> _contentList;
    Shared<LeaderboardListAdapter> _adapter;
    bool _hasInitialised = false;
    int _rebuilds = 0;  ///< For tests.
};

}  // namespace zemlin
