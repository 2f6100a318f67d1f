#pragma once

#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/social/leaderboard/BoardLogIn.h"
#include "ui/social/leaderboard/LeaderboardList.h"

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

/// The game-over screen's leaderboard tab.
///
/// It builds afresh each time the tab opens, again on the next frame, and while it shows when the friends change, the
/// application comes back or the friends' scores arrive.
class GameOverLeaderboardContent : public Component,
                                   public LeaderboardList,
                                   public BoardLogIn<GameOverLeaderboardContent> {
public:
    static void Describe(TypeBuilder<GameOverLeaderboardContent>& type);

    using LeaderboardListAdapter = zemlin::LeaderboardListAdapter;

    void Init();
    void UpdateAnchors() override;
    void AdjustLockOverlay(Ref<Transform> target);

    bool hasInitialised() const { return _hasInitialised; }

private:
    // A log-in that the log-in promotion starts: what this board does beyond the common steps.
    friend class BoardLogIn<GameOverLeaderboardContent>;
    void AfterLogInRefused();
    void AfterLoggedIn();

    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<FacebookLoginPromotion> loginPromotion() const override { return _facebookContent; }
    Callback<> promotionClicked() override { return {this, &GameOverLeaderboardContent::FacebookClicked}; }
    Ref<SceneObject> lockContent() const override { return _lockContent; }
    Ref<Widget> lockOverlay() const override { return _overlaySizer; }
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
    Ref<Widget> _overlaySizer;
    Ref<SceneObject> _lockContent;

    bool _hasInitialised = false;
};

}  // namespace zemlin
