#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/globals/Globals.h"
#include "engine/platform/Configuration.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "net/signin/gamecenter/GameCenterPlugin.h"
#include "social/session/FacebookSession.h"

namespace engine {
class Texture;
}  // namespace engine

namespace zemlin {

class Friend;
struct FacebookProfile;
struct GameCenterProfile;
enum class RefreshType : int;

/// The social hub: the player's identity on the social network, on the game service and on the game's own social
/// backend, the friends merged with that backend ("consolidated") with their scores and pictures, and the events that
/// screens, the tournaments and the keeper follow.
///
/// `Invalidate` is the refresh point: after creation, each login, a push token and each refresh of the application it
/// registers the player and consolidates the friends, as far as the throttles allow. A login to the social network
/// is a routine whose every wait has 10 s of focused time; the session itself is `FacebookSession`, and the game
/// service's friends are `SocialManagerIOS`'s. Backend requests are signed form posts that are never retried.
///
/// One component on an object of its own, made on first use and kept for good. Main thread only.
class SocialManager : public Component {
public:
    ENGINE_NESTED_ENUM(FacebookState, None = 0, Error = 1, LoggingIn = 2, LoggedIn = 3, Opening = 4);
    ENGINE_NESTED_ENUM(FacebookPermissionCheckState, Waiting = 0, Ok = 1, Missing = 2, LoggedOut = 3, Error = 4);
    ENGINE_NESTED_ENUM(WWWRequestResult, Success = 0, Error = 1);
    ENGINE_NESTED_ENUM(SocialPictureSize, Normal = 0, Large = 1);

    /// Filled by the permission check of a login.
    struct FacebookPermissionCheck {
        FacebookPermissionCheckState state = FacebookPermissionCheckState::Waiting;
    };

    /// A backend reply: the text between its result tags, none when it had none. The cookie is handed back as given.
    using WWWComplete =
        Callback<WWWRequestResult /*result*/, const std::optional<std::string>& /*output*/, const std::any& /*cookie*/>;
    /// Keys and values by turns; a key that is none is left out.
    using PostItems = std::vector<std::optional<std::string>>;
    using FacebookProfiles = OrderedMap<std::string, Shared<FacebookProfile>>;
    using PictureHandler = Callback<Shared<FacebookProfile>, Ref<Texture>>;

    /// Seconds of focused time that each wait of a login may take.
    static constexpr float FACEBOOK_LOGIN_TIMEOUT = 10;
    /// A frame step this long or longer costs a login nothing: the game was held up, not the network.
    static constexpr float FACEBOOK_LOGIN_LONGEST_STEP = 0.5f;
    static constexpr const char* NOTIFICATION_SOUND_NAME = "cpush.wav";
    static constexpr ConfigValue FACEBOOK_APPID{"social.facebookAppId", "318204467153902"};
    /// The social network's public host, from which profile pictures come.
    static constexpr ConfigValue FACEBOOK_GRAPH_URL{"social.facebookGraphUrl", "http://graph.social.zemlin.example"};
    /// What the social backend and the game append to the text that they sign; it is never sent. The backend shares it
    /// with the game's other signed services.
    static constexpr const ConfigValue& SECRET = Globals::SERVER_SALT;
    /// Seconds after which a held game-service profile is built afresh.
    static constexpr int USER_DATA_REFRESH_ON_AUTHENTICATE_AGE = 600;

    // Bits of `consolidationState`: the friends of that network have been merged with the social backend's.
    static constexpr int FACEBOOK_CONSOLIDATED = 1;
    static constexpr int GAMECENTER_CONSOLIDATED = 2;

    // The backend's requests.
    static constexpr const char* REGISTER_DEVICE_URL = "/register2.php?android";
    static constexpr const char* CONSOLIDATE_FRIENDS_URL = "/friends2.php?android";
    static constexpr const char* UPDATE_FRIEND_SCORES_URL = "/scores2.php?android";
    static constexpr const char* REPORT_SCORE_URL = "/report2.php?android";
    static constexpr const char* POKE_URL = "/poke.php?android";
    static constexpr const char* BRAG_URL = "/brag.php?android";
    static constexpr const char* ANNOUNCE_URL = "/announce.php?android";
    static constexpr const char* UNREGISTER_DEVICE_URL = "/unregisterdevice.php?android";

    // Stored preferences: the local time, in ticks, and the data of the last registration.
    static constexpr const char* LAST_REGISTRATION_TIME_KEY = "socmanlastregtime";
    static constexpr const char* LAST_REGISTRATION_DATA_KEY = "socmanlastregdata";

    static void Describe(TypeBuilder<SocialManager>& type);

    /// Makes it first, unless the application quits.
    static Ref<SocialManager> instance();
    /// The keeper makes it while starting; that may consolidate at once.
    static void Init();

    // The player.
    int localUserId() const { return _userid; }
    const Shared<FacebookProfile>& facebookProfile() const { return _fbProfile; }
    const Shared<GameCenterProfile>& gamecenterProfile() const { return _gcProfile; }
    bool HasFacebookProfile() const { return static_cast<bool>(_fbProfile); }
    /// The social network's picture while that profile is held, even before it arrives; else the game service's.
    Ref<Texture> localUserImage() const;
    /// The social network's first name, else the words for any player.
    std::string localUserRealName() const;
    /// The social network's first name, else the game service's name, else the words for the player themselves.
    std::string localDisplayName() const;
    /// Raised when the player's own picture arrives.
    void AddLocalUserUpdatedHandler(Callback<> handler) { _localUserUpdatedHandler.Add(handler); }
    void RemoveLocalUserUpdatedHandler(Callback<> handler) { _localUserUpdatedHandler.Remove(handler); }

    // Logins.
    /// `LoggingIn` while a login opens the session.
    FacebookState facebookState() const { return _fbState; }
    /// Tells the handlers only of a new value.
    void SetFacebookState(FacebookState value);
    void AddFacebookStateChangedHandler(Callback<> handler) { _onFacebookStateChanged.Add(handler); }
    void RemoveFacebookStateChangedHandler(Callback<> handler) { _onFacebookStateChanged.Remove(handler); }
    bool facebookIsLoggedIn() const;
    /// Whether the social network's share dialogs can open here.
    static bool facebookDialogsSupported();
    bool isRunningFacebookLogin() const { return _isRunningFacebookLogin; }
    void SetIsRunningFacebookLogin(bool value) { _isRunningFacebookLogin = value; }
    bool gamecenterIsLoggedIn() const;
    bool gamecenterIsLoggedOut() const;
    /// False if no login started: for a player whom the age gate restricts, or while one runs. Otherwise the
    /// completion comes once, after `Invalidate`.
    bool FacebookLogin(Callback<bool> onComplete = {});
    /// Ends the session and forgets everything of the social network; the login state follows the session.
    void FacebookLogout();
    /// Logs in again, without a completion, while the session holds a token.
    void AttemptRelogin();
    bool HasFacebookAccessToken() const;
    Ref<FacebookSession> CreateFacebookSessionIfNeeded();
    /// Also gives up after `FACEBOOK_LOGIN_TIMEOUT`.
    RoutineHandle FacebookCheckPermissionsAsync(Shared<FacebookPermissionCheck> check);
    static bool IsOAuthException(const std::optional<FacebookError>& error, const std::any& obj = {});

    // The social backend.
    bool isRegisterUserCompleted() const { return _registerUserCompleted; }
    int consolidationState() const { return _consolidationState; }
    bool consolidatedFriendsCompleted() const { return _consolidatedFriendsCompleted; }
    bool AreFacebookFriendsConsolidated() const { return (_consolidationState & FACEBOOK_CONSOLIDATED) != 0; }
    bool requestInvolvingDevicetokenInProgress() const { return _requestInvolvingDevicetokenInProgress; }
    void SetRequestInvolvingDevicetokenInProgress(bool value) { _requestInvolvingDevicetokenInProgress = value; }
    bool canUnregisterDevice() const { return _canUnregisterDevice; }
    void SetCanUnregisterDevice(bool value) { _canUnregisterDevice = value; }
    /// Registers and consolidates as far as the throttles allow; quiet when it can't yet.
    void Invalidate();
    void RegisterUser(Callback<bool> registerUserCompleted = {});
    void ConsolidateFriends(Callback<bool> consolidateFriendsCompleted = {});
    /// The completion runs only if a request was sent: not without friends, nor again too soon.
    void UpdateFriendScores(Callback<bool> updateFriendsScoresCompleted = {});
    /// Counts every run's final score, and reports it once it matters: a new high score, or enough games.
    void ReportScore(int newScore, bool isNewHighscore);
    void Poke(const Shared<Friend>& friendToPoke);
    /// The first poke of a friend never poked falls due a day from now.
    void SetPokeFirstTime(const Shared<Friend>& friendToPoke);
    /// Tells these friends that the player's new high score passed theirs.
    void BragNotify(int oldScore, const std::vector<Shared<Friend>>& friends);
    /// Tells the friends of those networks that the player has joined.
    void AnnounceToFriends(int relationsMask);
    void UnregisterDevice(Callback<bool> completionHandler = {});
    void UpdateRemoteNotificationControl(bool newValue);
    bool ShouldRegisterUser() const;
    bool ShouldConsolidateFriends() const;
    bool HasUnconsolidatedFacebookFriends() const;

    /// Events: a registration reply, with its outcome; a consolidation, with its outcome; a change of the friends.
    Event<bool> onRegisterUserCompleted;
    Event<bool> friendsConsolidatedHandler;
    static inline constinit Event<> friendsChangedHandler;

    // The backend's frame.
    static Routine WWWRequestCoroutine(WWWComplete onWWWComplete, std::string relativeUrl, std::any cookie,
                                       PostItems postItems);
    /// Lower-case hexadecimal SHA-1 of the text followed by the salt.
    static std::string GetChecksum(std::string_view data);
    static std::string GetChecksum(const std::vector<std::string>& data);
    static std::string GetRandomIdentifier();

    // The friends.
    std::optional<std::vector<Shared<Friend>>>& friends() { return _friends; }
    const std::optional<FacebookProfiles>& facebookFriendProfiles() const { return _fbProfiles; }
    /// None without a friend of that backend id.
    Shared<Friend> FindFriend(int userid) const;
    /// Best score first; ties in no particular order.
    std::vector<Shared<Friend>> FriendsSortedByScore() const;
    /// Most games to cash in first.
    std::vector<Shared<Friend>> FriendsSortedByCash() const;
    /// The player took the friend's coin pouch.
    void CollectFriendReward(const Shared<Friend>& friendToCollect);
    /// The friend's new games, and never fewer than `max`; 0 without new games. They count as collected.
    int CashIn(const Shared<Friend>& friendToCash, int max);
    int CashInAll(int maxPerFriend);
    void FriendConsolidationDidFinish(bool success);
    void FriendsDidChange();
    /// Where the social data of old versions lay.
    static std::string GetSaveDataPath();

    // Pictures.
    /// While set, the friends' pictures wait: a run is on.
    bool pausePhotoDownloading() const { return _pausePhotoDownloading; }
    void SetPausePhotoDownloading(bool paused);
    /// With the profile whose picture has come.
    static inline constinit Event<const Shared<FacebookProfile>&> facebookPictureDownloadedHandler;
    /// The texture is handed on as it came, and not kept.
    void DownloadLargePictureForUser(Shared<Friend> user, Callback<Shared<Friend>, Ref<Texture>> onDownloaded);
    Routine DownloadPictureForProfile(Shared<FacebookProfile> profile, SocialPictureSize pictureSize,
                                      PictureHandler handler);
    /// The friends' pass: one picture at a time, for those without one. A newer pass ends it.
    Routine DownloadFacebookPictures(FacebookProfiles fbProfiles);
    /// The address of a profile's picture.
    static std::string PictureAddress(const std::string& profileId, SocialPictureSize pictureSize);
    // The game service tells of no small pictures here.
    void AddGameCenterSmallSizePictureDownloadedHandler(Callback<const Shared<GameCenterProfile>&> /*handler*/) {}
    void RemoveGameCenterSmallSizePictureDownloadedHandler(Callback<const Shared<GameCenterProfile>&> /*handler*/) {}

    // Posts and achievements.
    /// Names the friends whose scores the player's high score passed.
    void BragFacebook(const std::vector<Shared<Friend>>& friends);
    void RecommendAppFacebook();
    static std::string GetDeviceTypeString();
    void InitAchievements();
    /// Only a signed-in player's reports go out, and only those above what the service confirmed.
    void ReportAchievement(const std::string& achievementId, float percentCompleted);

    // The game service.
    void InitGameCenter();
    void OnGameCenterAuthentication(bool hasLoginView, int errorCode, const GameCenterPlugin::ErrorText& error);
    void ClearGameCenter();

    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view /*message*/, const Object* /*context*/ = nullptr) {}
    static void Log(std::string_view /*message*/, const Object* /*context*/ = nullptr) {}

private:
    /// What one login works with.
    struct LoginWork;

    void WhenCreated() override;
    void WhenPaused(bool paused) override;
    void WhenFocused(bool focused) override;
    void WhenQuitting() override;

    static void OnAgeRestrictionChanged();
    static void OnApplicationRefreshed(RefreshType flags);
    void OnConsolidationFinished(bool success);
    void OnRemoteNotificationsEnabled(const std::optional<std::string>& deviceToken,
                                      const std::optional<std::string>& oldDeviceToken);
    void EnableRemoteNotifications();

    // Logins.
    Routine FacebookLoginRoutine(Shared<LoginWork> work);
    Routine FacebookCheckPermissions(Shared<FacebookPermissionCheck> check);
    void OnPermissionsAnswered(const Shared<FacebookPermissionCheck>& check, const std::optional<ValueMap>& result,
                               const std::optional<FacebookError>& error);
    void OnProfileAnswered(const Shared<LoginWork>& work, const std::optional<ValueMap>& result,
                           const std::optional<FacebookError>& error);
    void OnFriendsAnswered(const Shared<LoginWork>& work, const std::optional<ValueMap>& result,
                           const std::optional<FacebookError>& error);
    void KeepFriendProfiles(const ValueList& entries);
    void OnFacebookSessionStatusChanged(FacebookSession::State status, const std::optional<FacebookError>& error);
    void OnStatusAfterPermissionRequest(FacebookSession::State status, const std::optional<FacebookError>& error);
    void HandleLoggingIntoFacebookComplete(bool success, const Callback<bool>& onComplete);
    void CompleteLogin(const Shared<LoginWork>& work, bool success);
    static void ResetTimeLeft(float& lastRealTime, float& timeLeft);
    void UpdateTimeLeft(float& lastRealTime, float& timeLeft) const;
    std::string LoginLocation() const;

    // The backend.
    struct RegisterUserParams;
    RegisterUserParams FetchRegisterUserParams() const;
    static int GetCurrentRank();
    std::string GetFBListAsStringAndSaveAsPreConsolidated();
    static Duration GetForceReportScoreTimeSpan();
    std::optional<std::string> GetNameForRelation(const Friend& friendToName) const;
    void FireAndForgetUnregisterDevice(const std::string& token);
    void Send(const char* relativeUrl, PostItems postItems, std::any cookie = {}, WWWComplete completion = {});
    void WWWRegisterUserCompleted(WWWRequestResult result, const std::optional<std::string>& output,
                                  const std::any& cookie);
    bool ReadRegistration(const std::string& output);
    void WWWConsolidateFriendsCompleted(WWWRequestResult result, const std::optional<std::string>& output,
                                        const std::any& cookie);
    void ReadFriendRows(const std::vector<std::vector<std::string>>& rows);
    void WWWUpdateFriendScoresCompleted(WWWRequestResult result, const std::optional<std::string>& output,
                                        const std::any& cookie);
    void WWWReportScoreCompleted(WWWRequestResult result, const std::optional<std::string>& output,
                                 const std::any& cookie);
    void WWWUnregisterDeviceCompleted(WWWRequestResult result, const std::optional<std::string>& output,
                                      const std::any& cookie);

    // Pictures.
    void OnDownloadedFacebookPicture(Shared<FacebookProfile> profile, Ref<Texture> picture);
    void OnFacebookPhotoDownloaded(const Shared<FacebookProfile>& fbProfile);
    void OnGameCenterPhotoDownloaded(const Shared<GameCenterProfile>& gcProfile);
    /// To the player, if it is the player's own profile, else to the last friend who has it on that side.
    template <class Profile>
    void AnnouncePicture(const Shared<Profile>& profile, const Shared<Profile>& local, Shared<Profile> Friend::* side);

    // Posts and achievements.
    void OnBragDialogComplete(const std::optional<ValueMap>& result, const std::optional<FacebookError>& error);
    void OnRecommendDialogComplete(const std::optional<ValueMap>& result, const std::optional<FacebookError>& error);
    void OnAchievementsLoaded(int context,
                              const std::optional<std::vector<GameCenterPlugin::Achievement>>& achievements);
    void OnAchievementReported(const std::string& achievementId, float percentCompleted,
                               const GameCenterPlugin::ErrorText& error);

    float _lastConsolidateFriendCompleteTime = 0;
    std::optional<std::vector<std::string>> _latestPreConsolidationFacebookIds;
    std::optional<std::vector<std::string>> _latestSuccesfullyConsolidatedFacebookIds;
    std::string _tempRegisterUserData;
    bool _appHasFocus = true;
    int _userid = 0;
    std::string _lastFacebookLoginLocation = "unset";
    bool _registerUserCompleted = false;
    Shared<FacebookProfile> _fbProfile;
    Shared<GameCenterProfile> _gcProfile;
    Event<> _localUserUpdatedHandler;
    std::optional<std::vector<Shared<Friend>>> _friends;
    std::optional<FacebookProfiles> _fbProfiles;
    bool _fbReady = false;
    DateTime _lastFriendScoreUpdateTimestamp;
    bool _didAddAuthenticationHandlerToGameCenter = false;
    Event<> _onFacebookStateChanged;
    FacebookState _fbState = FacebookState::None;
    bool _didAddChangeHandlerToFacebookSession = false;
    std::vector<std::string> requiredPermissions = {"public_profile", "user_friends"};
    int _downloadFacebookPicturesContext = 0;
    int _consolidationState = 0;
    bool _consolidatedFriendsCompleted = false;
    std::optional<OrderedMap<std::string, GameCenterPlugin::Achievement>> _achievements;
    int _initAchievementsContext = 0;
    bool _pausePhotoDownloading = false;
    bool _isRunningFacebookLogin = false;
    bool _requestInvolvingDevicetokenInProgress = false;
    bool _canUnregisterDevice = false;
    /// Set by the first status message after a permission request.
    bool _statusDidChange = false;
};

}  // namespace zemlin
