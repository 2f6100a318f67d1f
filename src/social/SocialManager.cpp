/*
 * Keeps one SocialManager alive, holds the player's profiles on Facebook and Game Center, and
 * decides when the backend hears of the player and their friends. Init makes the component, and
 * WhenCreated starts the session, the push setup and the relogin. Logins, push tokens, refreshes
 * of the application and a Game Center sign-out meet in Invalidate, which checks its guards and
 * then calls RegisterUser and ConsolidateFriends. The outcome of a merge returns to
 * OnConsolidationFinished, whose flag and time steer the next Invalidate. The static handlers
 * reach the component through the shared slot, so they must cope with finding none there.
 */
#include "social/SocialManager.h"

#include "analytics/Flurry.h"
#include "data/earning/FacebookRewardsInfo.h"
#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/scene/HierarchyUtility.h"
#include "foundation/time/CDateTime.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/TopRunRoot.h"
#include "net/device/notifications/RemoteNotificationControl.h"
#include "save/facades/PreferencesSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "social/SocialManagerIOS.h"
#include "social/friends/Friend.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

struct Slot {
    Ref<SocialManager> instance;
    bool applicationIsQuiting = false;
    bool subscribedToTheApplication = false;
};

constinit FirstUse<Slot> slot;

bool OnIPhone() {
    return PlatformManager::Get() == PlatformKind::iOS;
}

}  // namespace

ENGINE_REGISTER(SocialManager);

void SocialManager::Describe(TypeBuilder<SocialManager>& type) {
    type.Base<Component>();
}

void SocialManager::LogError(std::string_view message, const Object* context) {
    QuexDebug::LogError(message, context);
}

// Creation and lifetime.

Ref<SocialManager> SocialManager::instance() {
    Init();
    return slot->instance;
}

void SocialManager::Init() {
    // Once the application quits nothing is made any more, so instance() can return none and late
    // callers have to check for it.
    if (slot->instance || slot->applicationIsQuiting) {
        return;
    }
    SceneObject& owner = Scene::Create("SocialManager");
    owner.Add<SocialManager>();
    HierarchyUtility::ReparentByHierarchyPathType(owner.Node(), HierarchyPathType::Dynamic, Keep::LocalPlacement);
    HierarchyUtility::SetAsLastSibling(owner.Node());
    // The handlers are static and look the component up on each call. The flag keeps them from
    // being added twice if Init ever has to make a second component.
    if (!slot->subscribedToTheApplication) {
        slot->subscribedToTheApplication = true;
        AgeRestriction::restrictionChanged().Add(&SocialManager::OnAgeRestrictionChanged);
        AppRefreshHandler::hasRefreshed.Add(&SocialManager::OnApplicationRefreshed);
    }
}

void SocialManager::WhenCreated() {
    if (slot->instance) {
        LogError("SocialManager ERROR: Instance already set - has the script been added directly to a SceneObject?",
                 this);
        Destroy(this);
        return;
    }
    // Has to come before the steps below: a call to instance() from any of them would otherwise
    // enter Init again and make another component.
    slot->instance = this;
    CreateFacebookSessionIfNeeded();
    if (PreferencesSave::remoteNotificationsEnabled()) {
        EnableRemoteNotifications();
    }
    facebookPictureDownloadedHandler.Add(this, &SocialManager::OnFacebookPhotoDownloaded);
    AttemptRelogin();
    Invalidate();
}

void SocialManager::WhenFocused(bool focused) {
    _appHasFocus = focused;
}

void SocialManager::WhenPaused(bool paused) {
    if (paused) {
        return;
    }
    // Only a resume gets here. A held token means that the player had logged in, so the login is
    // run again; without one nothing is asked of them.
    if (HasFacebookAccessToken()) {
        FacebookLogin();
    }
    if (PreferencesSave::remoteNotificationsEnabled() && RemoteNotificationControl::GetDeviceToken().empty()) {
        EnableRemoteNotifications();
    }
}

void SocialManager::WhenQuitting() {
    slot->applicationIsQuiting = true;
}

void SocialManager::EnableRemoteNotifications() {
    RemoteNotificationControl::Enable({this, &SocialManager::OnRemoteNotificationsEnabled}, NOTIFICATION_SOUND_NAME);
}

void SocialManager::OnAgeRestrictionChanged() {
    // Acts only when the restriction sets in. Lifting it logs nobody in.
    if (!AgeRestriction::isRestricted()) {
        return;
    }
    // Reads the slot instead of calling instance(), so that no component is made just to log out.
    if (const Ref<SocialManager> social = slot->instance) {
        social->FacebookLogout();
    }
    if (const Shared<IManager> tournament = TopRunRoot::manager()) {
        tournament->RefreshTournament();
    }
}

void SocialManager::OnApplicationRefreshed(RefreshType flags) {
    const Ref<SocialManager> social = slot->instance;
    if (!social) {
        return;
    }
    // The logout precedes the refresh below, so that Invalidate already works with the state after
    // it.
    if (HasAnyFlag(flags, RefreshType::Data) && FacebookRewardsInfo::CanPayoutReward()) {
        social->FacebookLogout();
    }
    if (HasAnyFlag(flags, RefreshType::Data) || HasAnyFlag(flags, RefreshType::UI)) {
        // Clearing the flag makes ShouldConsolidateFriends true whatever the throttle says, so the
        // friends are merged anew if the guards in Invalidate let it through.
        social->_consolidatedFriendsCompleted = false;
        social->Invalidate();
    }
}

// The refresh point.

void SocialManager::Invalidate() {
    // While Game Center still authenticates its friends are not known. InitGameCenter hands this
    // method to SocialManagerIOS as its invalidate handler, which brings control back here later.
    if (OnIPhone() && !SocialManagerIOS::instance()->IsDoneAuthenticating()) {
        return;
    }
    // An empty push token counts as known; the notifications bridge always has one to give.
    if (HasFacebookAccessToken() && !_fbReady) {
        return;  // The login that fetches the network's data calls again once it has it.
    }
    // The two checks are independent: the merge doesn't wait for the registration's reply.
    if (ShouldRegisterUser()) {
        RegisterUser();
    }
    if (ShouldConsolidateFriends()) {
        ConsolidateFriends({this, &SocialManager::OnConsolidationFinished});
    } else {
        // Nothing is due, so listeners are told of success at once rather than left waiting for a
        // reply that no request will bring.
        friendsConsolidatedHandler.Raise(true);
    }
}

void SocialManager::OnConsolidationFinished(bool success) {
    if (success) {
        // Bits are only added here. A failed merge leaves those from an earlier one standing.
        if (FacebookSession::HasOpenInstance()) {
            _consolidationState |= FACEBOOK_CONSOLIDATED;
        }
        if (SocialManagerIOS::instance()->gameCenterState() == SocialManagerIOS::GCState::LoggedIn) {
            _consolidationState |= GAMECENTER_CONSOLIDATED;
        }
    }
    // Set after a failure too, so a failed merge also waits for the throttle, unless a refresh
    // clears the flag or Facebook friends are still unmerged.
    _consolidatedFriendsCompleted = true;
    _lastConsolidateFriendCompleteTime = Time::Real();
}

// The player.

Ref<Texture> SocialManager::localUserImage() const {
    if (_fbProfile) {
        return _fbProfile->image;
    }
    return _gcProfile ? _gcProfile->image : Ref<Texture>();
}

std::string SocialManager::localUserRealName() const {
    return _fbProfile ? _fbProfile->name : Strings::Get("PLAYER_GENERIC_NAME");
}

std::string SocialManager::localDisplayName() const {
    if (_fbProfile) {
        return _fbProfile->name;
    }
    return _gcProfile ? _gcProfile->displayName : Strings::Get("PLAYER_SELF_REFERENCE");
}

void SocialManager::SetFacebookState(FacebookState value) {
    if (value == _fbState) {
        return;
    }
    // Stored before the event is raised, so that handlers which ask for the state read the new
    // value.
    _fbState = value;
    _onFacebookStateChanged.Raise();
}

bool SocialManager::facebookIsLoggedIn() const {
    // The debug switch makes this true without any session, so true is no proof that a token
    // exists.
    return Globals::DEBUG_USE_DEBUG_LOGIN_STATE || FacebookSession::HasOpenInstance();
}

bool SocialManager::facebookDialogsSupported() {
    return FacebookSession::dialogsSupported();
}

bool SocialManager::gamecenterIsLoggedIn() const {
    // Not the opposite of gamecenterIsLoggedOut: during Authenticating both are false. A profile
    // from an earlier sign-in doesn't count until the state moves on.
    return SocialManagerIOS::instance()->gameCenterState() != SocialManagerIOS::GCState::Authenticating &&
           static_cast<bool>(_gcProfile);
}

bool SocialManager::gamecenterIsLoggedOut() const {
    return SocialManagerIOS::instance()->gameCenterState() == SocialManagerIOS::GCState::LoggedOut;
}

void SocialManager::SetPausePhotoDownloading(bool paused) {
    _pausePhotoDownloading = paused;
    // Passed on only if the game service's object exists already; a pause is no reason to make it.
    if (SocialManagerIOS::isInstanced()) {
        SocialManagerIOS::instance()->SetPausePhotoDownloading(paused);
    }
}

// The game service.

void SocialManager::InitGameCenter() {
    // Comes first so that the handler below sees a change of state even if the last one was
    // LoggedOut, and tells the others again.
    SocialManagerIOS::instance()->SetGameCenterState(SocialManagerIOS::GCState::Authenticating);
    // This method may run more than once, but the event and the invalidate handler must be joined
    // only once, or each sign-in would be handled several times.
    if (!_didAddAuthenticationHandlerToGameCenter) {
        _didAddAuthenticationHandlerToGameCenter = true;
        GameCenterPlugin::authenticationEvent.Add(this, &SocialManager::OnGameCenterAuthentication);
        SocialManagerIOS::instance()->AddInvalidateHandler({this, &SocialManager::Invalidate});
    }
    if (!GameCenterPlugin::initialAuthenticationComplete()) {
        GameCenterPlugin::Init();
    } else {
        // The first authentication is already over, so the handler is run by hand. It ignores its
        // arguments and asks the plugin for the player.
        OnGameCenterAuthentication(false, 0, std::nullopt);
    }
}

void SocialManager::OnGameCenterAuthentication(bool /*hasLoginView*/, int /*errorCode*/,
                                               const GameCenterPlugin::ErrorText& /*error*/) {
    const GameCenterPlugin::LocalPlayer player = GameCenterPlugin::GetLocalPlayer();
    const Ref<SocialManagerIOS> gameService = SocialManagerIOS::instance();
    if (!player.authenticated) {
        // Repeated reports of a signed-out player stop here; only the first refreshes and tells of
        // changed friends.
        if (gameService->gameCenterState() != SocialManagerIOS::GCState::LoggedOut) {
            gameService->SetGameCenterState(SocialManagerIOS::GCState::LoggedOut);
            Invalidate();
            FriendsDidChange();
        }
        return;
    }
    const std::string playerId = player.playerID.value_or("");
    // A profile older than 600 s is dropped and built afresh below. One refreshed at 12:00:00 is
    // kept at 12:10:00 and replaced at 12:10:01.
    if (_gcProfile && _gcProfile->id == playerId &&
        CDateTime::Now() - _gcProfile->refreshedTime > Duration::Seconds(USER_DATA_REFRESH_ON_AUTHENTICATE_AGE)) {
        _gcProfile = nullptr;
    }
    if (!_gcProfile) {
        _gcProfile = MakeShared<GameCenterProfile>();
        _gcProfile->alias = player.alias.value_or("");
        _gcProfile->displayName = player.displayName.value_or("");
        _gcProfile->id = playerId;
        _gcProfile->refreshedTime = CDateTime::Now();
        constexpr int PHOTO_SIDE = 50;
        GameCenterPlugin::LoadPhoto(playerId, GameCenterPlugin::PhotoSize::Small, PHOTO_SIDE, PHOTO_SIDE,
                                    {this, [this](const std::string&, Ref<Texture> photo, const auto&) {
                                         // The photo arrives later, when ClearGameCenter may have
                                         // dropped the profile, hence the second check.
                                         if (_gcProfile) {
                                             _gcProfile->image = photo;
                                         }
                                     }});
        InitAchievements();
        gameService->LoadFriends();  // Signed in at last: the friends that it finds let the merging go on.
    }
    Flurry::LogGameCenterLogin();
}

void SocialManager::ClearGameCenter() {
    _gcProfile = nullptr;
    if (_friends) {
        // Friends known only through Game Center go first. Were the links below cleared before
        // this, the test would match nobody and they would stay in the list.
        std::erase_if(*_friends, [](const Shared<Friend>& each) { return each->gcProfile && !each->fbProfile; });
        for (const Shared<Friend>& each : *_friends) {
            each->gcProfile = nullptr;
        }
    }
    const Ref<SocialManagerIOS> gameService = SocialManagerIOS::instance();
    gameService->ClearFriends();
    gameService->AbortAsynchronousProcesses();
    // Clears this one bit and keeps Facebook's: 3 becomes 1.
    _consolidationState &= ~GAMECENTER_CONSOLIDATED;
}

}  // namespace zemlin
