#pragma once

#include <optional>

#include "ui/popups/UIPopup.h"
#include "ui/social/leaderboard/BoardLogIn.h"
#include "ui/social/leaderboard/LeaderboardList.h"

namespace engine {
class Label;
class Panel;
class Widget;
}  // namespace engine

namespace zemlin {

/// The friends' high scores over the menu, opened from the score on the top bar. Closing it reports whether the
/// player logged in to the social network while it was open.
///
/// It builds its list when made, at each showing, and while it shows when the friends change, the application comes
/// back or the friends' scores arrive.
class LeaderboardPopup : public UIPopup, public LeaderboardList, public BoardLogIn<LeaderboardPopup> {
public:
    static void Describe(TypeBuilder<LeaderboardPopup>& type);

    using LeaderboardListAdapter = zemlin::LeaderboardListAdapter;

    /// The social state that the popup opened in.
    struct AnalyticsPayload {
        bool facebookLoggedIn = false;
    };

    float screenOffset() const override { return -13; }
    void Init() override;
    void Show() override;
    void Hide() override;

    void UpdateAnchors() override;
    void AdjustLockOverlay(Ref<Transform> target);
    void LogAnalytics();

private:
    friend class BoardLogIn<LeaderboardPopup>;
    void AfterLogInRefused();
    void AfterLoggedIn();

    Ref<FacebookLoginPromotion> loginPromotion() const override { return _facebookContent; }
    Callback<> promotionClicked() override { return {this, &LeaderboardPopup::FacebookClicked}; }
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
    std::optional<AnalyticsPayload> _socialStateOnShow;
};

}  // namespace zemlin
