#pragma once

#include "ui/UIScreen.h"
#include "ui/social/leaderboard/BoardLogIn.h"
#include "ui/social/leaderboard/LeaderboardList.h"

namespace engine {
class Label;
class Panel;
class Widget;
}  // namespace engine

namespace zemlin {

/// The friends' high-score screen of the friends menu.
///
/// It builds its list at each showing, and while it shows when the friends change, the application comes back or
/// the friends' scores arrive.
class LeaderboardOnlineScreen : public UIScreen, public LeaderboardList, public BoardLogIn<LeaderboardOnlineScreen> {
public:
    static void Describe(TypeBuilder<LeaderboardOnlineScreen>& type);

    /// Friends and placeholders share their rows, so one recycled row shows either.
    class LeaderboardListAdapter : public zemlin::LeaderboardListAdapter {
    public:
        static constexpr int FRIEND_PREFAB = 0;
        static constexpr int PLAYER_PREFAB = 1;
        static constexpr int SPACE_PREFAB = 2;
        static constexpr int HEADER_PREFAB = 3;

        LeaderboardListAdapter(std::vector<LeaderboardCell> contentList, Ref<SceneObject> friendPrefab,
                               Ref<SceneObject> playerPrefab, Ref<SceneObject> spacePrefab,
                               Ref<SceneObject> headerPrefab, Callback<Ref<Transform>> adjustOverlay);

        int GetModelType(int index) const override;
    };

    void Init() override;
    void Show() override;
    void Hide() override;

    void HandleSafeArea();
    void AdjustLockOverlay(Ref<Transform> target);

private:
    friend class BoardLogIn<LeaderboardOnlineScreen>;
    void AfterLogInRefused();
    void AfterLoggedIn();

    Ref<FacebookLoginPromotion> loginPromotion() const override { return _facebookContent; }
    Callback<> promotionClicked() override { return {this, &LeaderboardOnlineScreen::FacebookClicked}; }
    Ref<SceneObject> lockContent() const override { return _lockContent; }
    Ref<Widget> lockOverlay() const override { return _lockedOverlay; }
    Ref<TScrollView::ScrollView> listView() const override { return _scrollView; }

    void OnFriendsChanged() { ReloadFriends(); }
    void OnFriendScoresUpdated(bool /*success*/) { ReloadFriends(); }

    Ref<SceneObject> _friendPrefab;
    Ref<FacebookLoginPromotion> _facebookContent;
    Ref<SceneObject> _spacePrefab;
    Ref<SceneObject> _headerPrefab;
    Ref<Label> _titleLabel;
    Ref<TScrollView::ScrollView> _scrollView;
    Ref<Panel> _scrollPanel;
    Ref<Widget> _lockedOverlay;
    Ref<SceneObject> _lockContent;
};

}  // namespace zemlin
