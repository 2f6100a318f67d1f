/*
 * Shows the friends' high scores as a full screen on top of the shared list building of
 * LeaderboardList. Init fits the layout to the safe area and creates the adapter. Show subscribes
 * to changes, asks for new scores and builds the list at once, and Hide undoes the subscriptions.
 * Changed friends, a resumed application, arriving scores and a finished log-in all lead back to
 * ReloadFriends, which rebuilds the whole list.
 */
#include "ui/social/leaderboard/LeaderboardOnlineScreen.h"

#include "data/earning/FacebookRewardsInfo.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/CoroutineUtil.h"
#include "social/SocialManager.h"
#include "ui/UIScreenEvents.h"
#include "ui/adjusters/TopCutOut.h"
#include "ui/helpers/IfSet.h"
#include "ui/lists/ScrollView.h"
#include "ui/social/login/FacebookLoginPromotion.h"
#include "ui/social/login/FacebookSlideIn.h"

namespace zemlin {

ENGINE_REGISTER(LeaderboardOnlineScreen);

using Type = LeaderboardCellType;

void LeaderboardOnlineScreen::Describe(TypeBuilder<LeaderboardOnlineScreen>& type) {
    type.Base<UIScreen>()
        .Field("_friendPrefab", &LeaderboardOnlineScreen::_friendPrefab)
        .Field("_facebookContent", &LeaderboardOnlineScreen::_facebookContent)
        .Field("_spacePrefab", &LeaderboardOnlineScreen::_spacePrefab)
        .Field("_headerPrefab", &LeaderboardOnlineScreen::_headerPrefab)
        .Field("_titleLabel", &LeaderboardOnlineScreen::_titleLabel)
        .Field("_scrollView", &LeaderboardOnlineScreen::_scrollView)
        .Field("_scrollPanel", &LeaderboardOnlineScreen::_scrollPanel)
        .Field("_lockedOverlay", &LeaderboardOnlineScreen::_lockedOverlay)
        .Field("_lockContent", &LeaderboardOnlineScreen::_lockContent);
}

// Showing.

void LeaderboardOnlineScreen::Init() {
    UIScreen::Init();
    HandleSafeArea();
    // Inside this class the name means the nested adapter, whose GetModelType pools friends with
    // placeholders. The friend prefab is passed twice, so the player's row is made from it too.
    // The rows themselves come with the first ReloadFriends in Show.
    _adapter =
        MakeShared<LeaderboardListAdapter>(_contentList, _friendPrefab, _friendPrefab, _spacePrefab, _headerPrefab,
                                           Callback<Ref<Transform>>{this, &LeaderboardOnlineScreen::AdjustLockOverlay});
    if (_scrollPanel) {
        _scrollPanel->UpdateAnchors();
    }
}

// Does nothing on a screen without restrictions. Otherwise it moves the card first and the list's
// bottom edge second, then realigns what depends on them.
void LeaderboardOnlineScreen::HandleSafeArea() {
    if (!SafeArea::IsRestricted() || !_scrollPanel) {
        return;
    }
    // The list comes down with its card, under the top bar that the notch has lowered.
    if (_titleLabel) {
        // The card is the title label's parent. Its whole subtree is realigned, inactive objects
        // included, so parts that are shown later are in place as well.
        SceneObject& card = _titleLabel->Node().Parent()->Owner();
        LowerUnderTopCutOut(Ref<SceneObject>(&card));
        for (const Ref<AnchoredRect>& rect : card.GetAll<AnchoredRect>(Reach::Subtree, Inactive::Include)) {
            rect->UpdateAnchors();
        }
    }
    // The inset is added to the offset already there: 20 with an inset of 34 becomes 54. A second
    // call would add it again, so this belongs in Init and not in Show.
    _scrollPanel->SetAnchorOffset(Edge::Bottom,
                                  _scrollPanel->AnchorAt(Edge::Bottom).offset + SafeArea::OFFSET_BOTTOM());
    _scrollPanel->UpdateAnchors();
    if (_titleLabel) {
        _titleLabel->UpdateAnchors();
    }
}

void LeaderboardOnlineScreen::Show() {
    UIScreen::Show();
    SocialManager::friendsChangedHandler.Add(this, &LeaderboardOnlineScreen::OnFriendsChanged);
    UIScreenEvents::OnApplicationResumed.Add(this, &LeaderboardOnlineScreen::OnFriendsChanged);
    // The answer comes through OnFriendScoresUpdated, which rebuilds whether or not the update
    // succeeded. The reload below doesn't wait for it and shows the scores already at hand.
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        social->UpdateFriendScores({this, &LeaderboardOnlineScreen::OnFriendScoresUpdated});
    }
    ReloadFriends();
    SetText(_titleLabel, Strings::Get(StringID::HIGH_SCORES_TITLE));
}

void LeaderboardOnlineScreen::Hide() {
    UIScreen::Hide();
    // Each Add in Show needs its Remove here, or a hidden screen would go on rebuilding its list,
    // and a second showing would subscribe again.
    SocialManager::friendsChangedHandler.Remove(this, &LeaderboardOnlineScreen::OnFriendsChanged);
    UIScreenEvents::OnApplicationResumed.Remove(this, &LeaderboardOnlineScreen::OnFriendsChanged);
    DropLogIn();
}

// Called by the adapter for an entry with adjustOverlay. Both numbers of the anchor are zero, so
// the overlay's top edge sits directly on the target, and the anchors are updated at once to make
// it visible.
void LeaderboardOnlineScreen::AdjustLockOverlay(Ref<Transform> target) {
    if (!_lockedOverlay) {
        return;
    }
    _lockedOverlay->SetAnchor(Edge::Top, Anchor{std::move(target), 0, 0});
    _lockedOverlay->UpdateAnchors();
}

// Logging in from the promotion.

void LeaderboardOnlineScreen::AfterLogInRefused() {
    // Nothing will answer. The rebuild at the end of the frame gives the log-in button back its look.
    CoroutineUtil::StartCoroutine(
        CoroutineUtil::ExecuteActionNextFrame({this, &LeaderboardOnlineScreen::OnFriendsChanged}));
}

void LeaderboardOnlineScreen::AfterLoggedIn() {
    // The slide-in confirms the log-in only when no reward was paid out. The list is rebuilt in
    // both cases, since the log-in changes which rows belong on it.
    if (!FacebookRewardsInfo::PayoutRewardIfPossible()) {
        QueueFacebookSlideIn(FacebookSlideInState::ConnectSucceeded);
    }
    ReloadFriends();
}

// The adapter.

LeaderboardOnlineScreen::LeaderboardListAdapter::LeaderboardListAdapter(
    std::vector<LeaderboardCell> contentList, Ref<SceneObject> friendPrefab, Ref<SceneObject> playerPrefab,
    Ref<SceneObject> spacePrefab, Ref<SceneObject> headerPrefab, Callback<Ref<Transform>> adjustOverlay)
    : zemlin::LeaderboardListAdapter({std::move(contentList), std::move(friendPrefab), std::move(playerPrefab),
                                      std::move(spacePrefab), std::move(headerPrefab), std::move(adjustOverlay)}) {}

// These numbers differ from the enum's: a header is 4 there and 3 here. Placeholders fall to the
// default and share pool 0 with friends, while the player keeps a separate pool despite the shared
// prefab.
int LeaderboardOnlineScreen::LeaderboardListAdapter::GetModelType(int index) const {
    switch (GetDataItem(index).cellType) {
        case Type::Player:
            return PLAYER_PREFAB;
        case Type::Space:
            return SPACE_PREFAB;
        case Type::Header:
            return HEADER_PREFAB;
        default:
            return FRIEND_PREFAB;
    }
}

}  // namespace zemlin
