#pragma once

#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "social/lists/LeaderboardScreenManager.h"
#include "ui/lists/AbstractListAdapter.h"
#include "ui/social/leaderboard/LeaderboardCell.h"

namespace engine {
class Widget;
class SceneObject;
class Transform;
}  // namespace engine

namespace zemlin {

class FacebookLoginPromotion;
class Friend;

namespace TScrollView {
class ScrollView;
}  // namespace TScrollView

/// Binds leaderboard entries into cells: friends and placeholders into friend rows, the player into the player
/// row, headers and spacers into theirs. Each kind of entry is its own kind of cell.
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

/// The friends' high-score list, the player among their friends, best first, as the leaderboard screen, the
/// leaderboard popup and the game-over screen's leaderboard tab all build it. A player with no friends to hand sees
/// twelve placeholder friends under a lock, and an invitation to log in to the social network.
///
/// The board that shows the list gives it its invitation, its lock and its list view, and says what its own
/// rebuild adds.
class LeaderboardList {
public:
    static constexpr int GC_FRIENDS_THRESHOLD = 4;  ///< Fewer game-service friends keep the list locked.
    static constexpr int POSITION_OFFSET_IN_LIST = 2;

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

    const std::vector<LeaderboardCell>& contentList() const { return _contentList; }
    int rebuilds() const { return _rebuilds; }

protected:
    virtual ~LeaderboardList() = default;

    /// The board's invitation to log in, and what a tap on it does.
    virtual Ref<FacebookLoginPromotion> loginPromotion() const = 0;
    virtual Callback<> promotionClicked() = 0;
    /// Shown exactly while the placeholders are on the list.
    virtual Ref<SceneObject> lockContent() const = 0;
    /// The lock overlay, whose top edge the list attaches to an entry.
    virtual Ref<Widget> lockOverlay() const = 0;
    virtual Ref<TScrollView::ScrollView> listView() const = 0;
    /// What the board realigns after a build, before the list view refills.
    virtual void UpdateAnchors() {}

    std::vector<LeaderboardCell> _contentList;
    Shared<LeaderboardListAdapter> _adapter;

private:
    void AddHeader(const char* key, Color color, bool lockList);

    int _rebuilds = 0;  ///< For tests.
};

}  // namespace zemlin
