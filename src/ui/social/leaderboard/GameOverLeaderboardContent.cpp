/*
 * Ties the leaderboard tab to the events that rebuild its list while it is enabled, and carries on
 * from a log-in begun at the promotion. The first enabling builds the rows and the adapter; every
 * enabling then subscribes, asks for the friends' scores and draws what is already known. Later
 * triggers come back through ReloadFriends. Disabling takes back the subscriptions and gives up an
 * awaited log-in.
 */
#include "ui/social/leaderboard/GameOverLeaderboardContent.h"

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "foundation/frames/CoroutineUtil.h"
#include "save/facades/UserSave.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/colors/ColorData.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"
#include "ui/slideins/SlideIn.h"
#include "ui/social/CellLook.h"
#include "ui/social/FriendHelperHighScore.h"
#include "ui/social/leaderboard/LeaderboardHeaderHelper.h"
#include "ui/social/leaderboard/LeaderboardRows.h"
#include "ui/social/login/FacebookLoginPromotion.h"
#include "ui/social/login/FacebookSlideIn.h"

namespace zemlin {

ENGINE_REGISTER(GameOverLeaderboardContent);

using TScrollView::Container;
using State = LeaderboardScreenManager::LeaderboardScreenState;
using Type = LeaderboardCellType;

namespace {

constexpr const char* PROMOTION_POPUP = "FBPromotionPopup";

}  // namespace

void GameOverLeaderboardContent::Describe(TypeBuilder<GameOverLeaderboardContent>& type) {
    type.Base<Component>()
        .Field("_friendPrefab", &GameOverLeaderboardContent::_friendPrefab)
        .Field("_facebookContent", &GameOverLeaderboardContent::_facebookContent)
        .Field("_spacePrefab", &GameOverLeaderboardContent::_spacePrefab)
        .Field("_headerPrefab", &GameOverLeaderboardContent::_headerPrefab)
        .Field("_titleLabel", &GameOverLeaderboardContent::_titleLabel)
        .Field("_scrollView", &GameOverLeaderboardContent::_scrollView)
        .Field("_scrollPanel", &GameOverLeaderboardContent::_scrollPanel)
        .Field("_overlaySizer", &GameOverLeaderboardContent::_overlaySizer)
        .Field("_lockContent", &GameOverLeaderboardContent::_lockContent);
}

// Showing.

void GameOverLeaderboardContent::WhenEnabled() {
    // The adapter is made once and kept, so later showings skip this and go straight to the
    // reload.
    if (!_hasInitialised) {
        Init();
    }
    // Both subscriptions are undone in WhenDisabled with the same object and method pairs. Keep
    // the two places matched, or a hidden tab would go on rebuilding.
    SocialManager::friendsChangedHandler.Add(this, &GameOverLeaderboardContent::OnFriendsChanged);
    UIScreenEvents::OnApplicationResumed.Add(this, &GameOverLeaderboardContent::ReloadFriends);
    SocialManager::instance()->UpdateFriendScores({this, &GameOverLeaderboardContent::OnFriendScoresUpdated});
    // Doesn't wait for the scores just asked for: OnFriendScoresUpdated rebuilds the list when
    // they come, and does so whether or not the update succeeded.
    ReloadFriends();
    if (_titleLabel) {
        _titleLabel->SetText(Strings::Get(StringID::HIGH_SCORES_TITLE));
        _titleLabel->SetColor(PaletteColor(&ColorData::midnight));
    }
    // The tab's widgets settle their sizes during the first frame that shows them.
    CoroutineUtil::StartCoroutine(
        CoroutineUtil::ExecuteActionNextFrame({this, &GameOverLeaderboardContent::ReloadFriends}));
}

void GameOverLeaderboardContent::WhenDisabled() {
    SocialManager::friendsChangedHandler.Remove(this, &GameOverLeaderboardContent::OnFriendsChanged);
    UIScreenEvents::OnApplicationResumed.Remove(this, &GameOverLeaderboardContent::ReloadFriends);
    // Lowers the running flag, so a failure reported after the tab has closed queues no banner.
    DropLogIn();
}

void GameOverLeaderboardContent::Init() {
    _hasInitialised = true;
    SetListContent();
    // Made after SetListContent, so that it is given rows that are already filled in.
    _adapter = MakeShared<LeaderboardListAdapter>(
        LeaderboardListAdapter::AdapterPayload{_contentList,
                                               _friendPrefab,
                                               _friendPrefab,
                                               _spacePrefab,
                                               _headerPrefab,
                                               {this, &GameOverLeaderboardContent::AdjustLockOverlay}});
}

void GameOverLeaderboardContent::UpdateAnchors() {
    if (_scrollPanel) {
        _scrollPanel->UpdateAnchors();
    }
}

// The adapter calls this through the callback that Init gives it, and the overlay's top edge is
// then anchored to the transform it passes.
void GameOverLeaderboardContent::AdjustLockOverlay(Ref<Transform> target) {
    if (_overlaySizer) {
        _overlaySizer->SetAnchorTarget(Edge::Top, target);
    }
}

// Logging in from the promotion.

void GameOverLeaderboardContent::AfterLogInRefused() {
    // Nothing will ever answer. The rebuild at the end of the frame puts the log-in button, which shows that it
    // connects, back as it was.
    CoroutineUtil::StartCoroutine(
        CoroutineUtil::ExecuteActionNextFrame({this, &GameOverLeaderboardContent::ReloadFriends}));
}

void GameOverLeaderboardContent::AfterLoggedIn() {
    // A player whose reward is already paid out gets the success banner; for others the promotion
    // popup opens instead. FacebookStatusChanged ends the log-in after this method returns.
    if (UserSave::hasPaidOutFacebookReward()) {
        QueueFacebookSlideIn(FacebookSlideInState::ConnectSucceeded);
    } else {
        Navigation::PushPopup(PROMOTION_POPUP);
    }
    ReloadFriends();
}

}  // namespace zemlin
