/*
 * Shows the friends' high scores in a popup and reports, when it closes, whether the player logged
 * in from it. The list comes from LeaderboardList, rebuilt on showing and whenever friends, scores
 * or the log-in change. Show also records the Facebook state in _socialStateOnShow, and Hide
 * compares it with the state at that moment. That pairing is what makes a closing event possible,
 * so the record has to be taken before the popup can be hidden.
 */
#include "ui/social/leaderboard/LeaderboardPopup.h"

#include "analytics/Flurry.h"
#include "analytics/FlurryVocabulary.h"
#include "data/earning/FacebookRewardsInfo.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/frames/CoroutineUtil.h"
#include "run/game/Game.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "social/SocialManager.h"
#include "ui/UIScreenEvents.h"
#include "ui/colors/ColorData.h"
#include "ui/lists/ScrollView.h"
#include "ui/social/CellLook.h"
#include "ui/social/login/FacebookLoginPromotion.h"
#include "ui/social/login/FacebookSlideIn.h"

namespace zemlin {

ENGINE_REGISTER(LeaderboardPopup);

namespace {

// These values go into the closing event as they stand. The first three describe Facebook, and
// Game Center uses the first and the last.
constexpr const char* STATUS_IS_LOGGED_IN = "IsLoggedIn";
constexpr const char* STATUS_DID_LOG_IN = "DidLogIn";
constexpr const char* STATUS_DID_NOT_LOG_IN = "DidNotLogin";
constexpr const char* STATUS_IS_NOT_LOGGED_IN = "IsNotLogin";

// Without a social manager the player counts as logged out, so the popup can still open, close and
// report.
bool FacebookLoggedIn() {
    const Ref<SocialManager> social = SocialManager::instance();
    return social && social->facebookIsLoggedIn();
}

// No game instance counts as no run.
bool RunInProgress() {
    const Ref<Game> game = Game::Instance();
    return game && game->IsInGame.Value();
}

}  // namespace

void LeaderboardPopup::Describe(TypeBuilder<LeaderboardPopup>& type) {
    type.Base<UIPopup>()
        .Field("_friendPrefab", &LeaderboardPopup::_friendPrefab)
        .Field("_facebookContent", &LeaderboardPopup::_facebookContent)
        .Field("_spacePrefab", &LeaderboardPopup::_spacePrefab)
        .Field("_headerPrefab", &LeaderboardPopup::_headerPrefab)
        .Field("_titleLabel", &LeaderboardPopup::_titleLabel)
        .Field("_scrollView", &LeaderboardPopup::_scrollView)
        .Field("_scrollPanel", &LeaderboardPopup::_scrollPanel)
        .Field("_overlaySizer", &LeaderboardPopup::_overlaySizer)
        .Field("_lockContent", &LeaderboardPopup::_lockContent);
}

// Showing.

void LeaderboardPopup::Init() {
    UIPopup::Init();
    // The payload copies _contentList, so the list has to be filled first for the adapter to start
    // with rows. Later builds don't change that copy; ReloadFriends passes the new list on.
    SetListContent();
    // The friend prefab fills the player's place as well, so both kinds of row look for the same
    // helper.
    _adapter = MakeShared<LeaderboardListAdapter>(
        LeaderboardListAdapter::AdapterPayload{_contentList, _friendPrefab, _friendPrefab, _spacePrefab, _headerPrefab,
                                               Callback<Ref<Transform>>{this, &LeaderboardPopup::AdjustLockOverlay}});
}

void LeaderboardPopup::Show() {
    UIPopup::Show();
    SocialManager::friendsChangedHandler.Add(this, &LeaderboardPopup::OnFriendsChanged);
    UIScreenEvents::OnApplicationResumed.Add(this, &LeaderboardPopup::OnFriendsChanged);
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        // A second rebuild follows when the scores arrive; until then the reload below shows what
        // is already known.
        social->UpdateFriendScores({this, &LeaderboardPopup::OnFriendScoresUpdated});
    }
    ReloadFriends();
    if (_titleLabel) {
        _titleLabel->SetText(Strings::Get(StringID::HIGH_SCORES_TITLE));
        _titleLabel->SetColor(PaletteColor(&ColorData::midnight));
    }
    // Kept until Hide, where LogAnalytics needs it to tell a log-in made here from one made
    // earlier.
    _socialStateOnShow = AnalyticsPayload{FacebookLoggedIn()};
}

void LeaderboardPopup::Hide() {
    UIPopup::Hide();
    // Undoes the two subscriptions of Show, so changes no longer rebuild a closed popup.
    SocialManager::friendsChangedHandler.Remove(this, &LeaderboardPopup::OnFriendsChanged);
    UIScreenEvents::OnApplicationResumed.Remove(this, &LeaderboardPopup::OnFriendsChanged);
    DropLogIn();
    LogAnalytics();
}

// ReloadFriends calls this after the entries are built and before the list view refills, so the
// rows are laid out in a panel that is already in place.
void LeaderboardPopup::UpdateAnchors() {
    if (_titleLabel) {
        _titleLabel->UpdateAnchors();
    }
    if (_scrollPanel) {
        _scrollPanel->UpdateAnchors();
    }
}

// Hands over just the target of the top edge, unlike the full screen, which also sets the anchor's
// two numbers to zero.
void LeaderboardPopup::AdjustLockOverlay(Ref<Transform> target) {
    if (_overlaySizer) {
        _overlaySizer->SetAnchorTarget(Edge::Top, std::move(target));
    }
}

void LeaderboardPopup::LogAnalytics() {
    // Without a recorded state there is nothing to compare, as when the popup is hidden without
    // having been shown.
    if (!_socialStateOnShow) {
        return;
    }
    const bool now = FacebookLoggedIn();
    const bool before = _socialStateOnShow->facebookLoggedIn;
    if (before && !now) {
        return;  // Logged out while it was open: nothing to tell, and the state on show stands.
    }
    Flurry::Parameters parameters;
    // Logged in before and now gives "IsLoggedIn", out before and in now gives "DidLogIn", and out
    // both times gives "DidNotLogin". The fourth case, in before and out now, has already returned
    // above.
    parameters[FlurryVocabulary::EVENT_ARGKEY_LEADERBOARD_POPUP_FACEBOOK_STATUS] =
        now ? (before ? STATUS_IS_LOGGED_IN : STATUS_DID_LOG_IN) : STATUS_DID_NOT_LOG_IN;
    // The Game Center status is sent on iOS alone; elsewhere the event lacks this parameter.
    if (PlatformManager::Get() == PlatformKind::iOS) {
        const Ref<SocialManager> social = SocialManager::instance();
        parameters[FlurryVocabulary::EVENT_ARGKEY_LEADERBOARD_POPUP_GAMECENTER_STATUS] =
            social && social->gamecenterIsLoggedIn() ? STATUS_IS_LOGGED_IN : STATUS_IS_NOT_LOGGED_IN;
    }
    Flurry::LogEventWithSeveralParameters(FlurryVocabulary::EVENT_LEADERBOARD_POPUP_CLOSED, parameters);
    // Clearing the state limits the event to one per showing: another Hide without a Show in
    // between returns at the top.
    _socialStateOnShow.reset();
}

// Logging in from the promotion.

void LeaderboardPopup::AfterLogInRefused() {
    // Nothing will answer. The rebuild at the end of the frame gives the log-in button back its look.
    CoroutineUtil::StartCoroutine(CoroutineUtil::ExecuteActionNextFrame({this, &LeaderboardPopup::OnFriendsChanged}));
}

// Any one of the three conditions leads to the slide-in alone. A player who finished the tutorial
// but logs in during a run, for example, sees the confirmation and gets no payout here.
void LeaderboardPopup::AfterLoggedIn() {
    // The reward waits for the menu, and for a player who knows the game.
    if (UserSave::hasPaidOutFacebookReward() || RunInProgress() || !OnboardingSave::isTutorialCompleted()) {
        QueueFacebookSlideIn(FacebookSlideInState::ConnectSucceeded);
    } else {
        FacebookRewardsInfo::PayoutRewardIfPossible();
    }
    // Runs after either branch, so the popup leaves its logged-out rows behind without waiting for
    // the friends to change.
    ReloadFriends();
}

}  // namespace zemlin
