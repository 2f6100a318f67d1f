/*
 * Takes the player through a Facebook login and back out of it: open a session, make sure the
 * required permissions are granted, then fetch the player's profile and the friends. FacebookLogin
 * starts one routine that waits frame by frame, while session events and Graph answers arrive in
 * separate handlers. Session events reach the routine through _fbState, answers through the shared
 * LoginWork or permission check. An attempt ends in CompleteLogin, whichever side gets there
 * first. FacebookLogout may run in the middle of an attempt, so the login code sets the final
 * state after it.
 */
#include <algorithm>

#include "analytics/Flurry.h"
#include "data/options/AgeRestriction.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Time.h"
#include "net/device/DeviceUtility.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "ui/Navigation.h"
#include "ui/menus/characters/CharacterScreenManager.h"

namespace zemlin {

namespace {

using State = FacebookSession::State;
using CheckState = SocialManager::FacebookPermissionCheckState;

// The fetch limit goes into the friends request; the keep limit is applied afterwards in
// KeepFriendProfiles. With the defaults up to 5000 friends are asked for and at most 200 stay.
constexpr const char* FETCH_MAX_USERS_KEY = "social_facebook_fetch_max_users";
constexpr std::int32_t FETCH_MAX_USERS_DEFAULT = 5000;
constexpr const char* KEEP_MAX_USERS_KEY = "social_facebook_keep_max_users";
constexpr std::int32_t KEEP_MAX_USERS_DEFAULT = 200;
constexpr const char* FRIENDS_RETRIEVED_EVENT = "Social Facebook Friends Retrieved";

// A key that is absent or holds something other than text gives the fallback, so a malformed name
// becomes an empty string and not an error.
std::string TextOr(const ValueMap& map, std::string_view key, std::string fallback = {}) {
    const Value* value = map.Find(key);
    return value && value->IsText() ? value->AsText() : fallback;
}

std::int32_t OnlineValue(const char* key, std::int32_t fallback) {
    return Info::OnlineSettings::instance().GetValue(key, fallback);
}

}  // namespace

// State of one login attempt, shared by the routine and its request callbacks, so an answer that
// comes after the routine has ended still finds it. Such an answer is recognised by completed
// being set or by the time left having run out.
struct SocialManager::LoginWork {
    Ref<FacebookSession> session;
    float timeLeftBeforeGivingUp = 0;
    float lastRealTime = 0;
    bool asynchronousRequestsCompleted = false;
    Callback<bool> onComplete;
    bool completed = false;
};

// The session.

Ref<FacebookSession> SocialManager::CreateFacebookSessionIfNeeded() {
    // Registered once however many logins follow, and ahead of Create, so that a status raised
    // while the session is being made would already be heard.
    if (!_didAddChangeHandlerToFacebookSession) {
        _didAddChangeHandlerToFacebookSession = true;
        FacebookSession::statusChangedEvent.Add(this, &SocialManager::OnFacebookSessionStatusChanged);
    }
    if (!FacebookSession::HasOpenInstance()) {
        FacebookSession::SetAppId(FACEBOOK_APPID.Get());
        FacebookSession::Create(Text::Join(requiredPermissions, ","), FacebookDefaultAudience::FRIENDS);
    }
    return FacebookSession::instance();
}

bool SocialManager::HasFacebookAccessToken() const {
    const Ref<FacebookSession> session = FacebookSession::instance();
    if (AgeRestriction::isRestricted() || !session) {
        return false;
    }
    const State state = session->GetState();
    // A loaded token counts although the session is not open yet; that is the case AttemptRelogin
    // can use.
    return state == State::CREATED_TOKEN_LOADED || FacebookSession::IsOpened(state);
}

void SocialManager::AttemptRelogin() {
    if (HasFacebookAccessToken()) {
        FacebookLogin();
    }
}

bool SocialManager::IsOAuthException(const std::optional<FacebookError>& error, const std::any& /*obj*/) {
    if (!error) {
        return false;
    }
    using Category = FacebookError::Category;
    // Any one of the three signs is enough. The callers answer it with a logout, so a permission
    // error ends the session just as an expired login does.
    return error->category == Category::AUTHENTICATION_REOPEN_SESSION || error->category == Category::PERMISSION ||
           error->errorType == "OAuthException";
}

void SocialManager::OnFacebookSessionStatusChanged(State status, const std::optional<FacebookError>& error) {
    switch (status) {
        case State::OPENING:
            return;
        case State::OPENED:
        case State::OPENED_TOKEN_UPDATED:
            // Must be tested before the state changes below. A token update in a session that is
            // already logged in is thus not logged as another login.
            if (_fbState == FacebookState::LoggingIn) {
                Flurry::LogFacebookLogin(_lastFacebookLoginLocation);
            }
            SetFacebookState(FacebookState::LoggedIn);
            return;
        case State::CLOSED_LOGIN_FAILED:
            // The popup belongs to a login under way; a failure at another time changes the state
            // silently.
            if (_fbState == FacebookState::LoggingIn && error && error->shouldNotifyUser &&
                !error->userActionMessage.value_or("").empty()) {
                DeviceUtility::ShowNativePopup(Strings::Get("FACEBOOK"), *error->userActionMessage, Strings::Get("OK"),
                                               {});
            }
            SetFacebookState(FacebookState::Error);
            return;
        default:
            SetFacebookState(error ? FacebookState::Error : FacebookState::None);
    }
}

// The login.

bool SocialManager::FacebookLogin(Callback<bool> onComplete) {
    // A refused call returns false and onComplete is never run, so a caller waiting for it has to
    // look at the result.
    if (AgeRestriction::isRestricted() || _isRunningFacebookLogin) {
        return false;
    }
    _fbReady = false;
    // Set before the routine starts: one that ended at once would clear the flag again, and
    // setting it afterwards would block later logins.
    _isRunningFacebookLogin = true;
    _lastFacebookLoginLocation = LoginLocation();
    const Shared<LoginWork> work = MakeShared<LoginWork>();
    work->onComplete = onComplete;
    StartRoutine(FacebookLoginRoutine(work));
    return true;
}

// A popup "Gift" over the screen "Map" gives "Gift on Map". The analytics name of the screen wins
// over its plain name, and without navigation the previous location is kept.
std::string SocialManager::LoginLocation() const {
    if (!Navigation::IsInstanced()) {
        return _lastFacebookLoginLocation;
    }
    std::string location = Navigation::IsShowingPopup() ? Navigation::GetCurrentPopupName() + " on " : "";
    const std::string analyticsName = Navigation::GetTopScreenFlurryName();
    return location + (analyticsName.empty() ? Navigation::GetTopScreenName().value_or("") : analyticsName);
}

// Gives a stage of the login the full timeout afresh. Both values go together: with an old
// lastRealTime the next update could charge the new stage for time spent before it.
void SocialManager::ResetTimeLeft(float& lastRealTime, float& timeLeft) {
    timeLeft = FACEBOOK_LOGIN_TIMEOUT;
    lastRealTime = Time::Real();
}

// Counts down only time the player could have used: nothing is taken off without focus or for a
// step of FACEBOOK_LOGIN_LONGEST_STEP or more, such as after a suspension. With 10 seconds left, a
// counted step of 0.5 leaves 9.5, while an uncounted one leaves 10.
void SocialManager::UpdateTimeLeft(float& lastRealTime, float& timeLeft) const {
    if (_fbState == FacebookState::Opening) {
        return;
    }
    const float now = Time::Real();
    const float step = now - lastRealTime;
    // Moved on even when the step is not counted; otherwise the time away would be part of the
    // next step too.
    lastRealTime = now;
    if (step < FACEBOOK_LOGIN_LONGEST_STEP && _appHasFocus) {
        timeLeft -= step;
    }
}

void SocialManager::CompleteLogin(const Shared<LoginWork>& work, bool success) {
    // Timeouts and late failures can both arrive here; the first decides the result, and
    // onComplete runs once for an attempt.
    if (work->completed) {
        return;
    }
    work->completed = true;
    // However the login ended, its data is as complete as it will get: the refresh point must not wait for more,
    // and the state must say how it went even when the session itself stays open.
    _fbReady = true;
    SetFacebookState(success ? FacebookState::LoggedIn : FacebookState::Error);
    HandleLoggingIntoFacebookComplete(success, work->onComplete);
}

void SocialManager::HandleLoggingIntoFacebookComplete(bool success, const Callback<bool>& onComplete) {
    Invalidate();
    // Cleared before onComplete, so that the callback may start a new login without being refused.
    _isRunningFacebookLogin = false;
    if (onComplete) {
        onComplete(success);
    }
}

// Reports failures itself, but never success: that comes from OnFriendsAnswered once the friends
// are stored.
Routine SocialManager::FacebookLoginRoutine(Shared<LoginWork> work) {
    work->session = CreateFacebookSessionIfNeeded();
    if (!work->session) {
        CompleteLogin(work, false);
        co_return;
    }
    work->asynchronousRequestsCompleted = false;
    // References into the shared work, not copies: the answer handlers read the same time left to
    // see whether this routine has given up.
    float& lastTime = work->lastRealTime;
    float& timeLeft = work->timeLeftBeforeGivingUp;

    if (!FacebookSession::HasOpenInstance()) {
        // Has to come before OpenForRead. The status handler looks for LoggingIn, and setting it
        // later could overwrite a result that had already arrived, leaving the loop to run into
        // its timeout.
        SetFacebookState(FacebookState::LoggingIn);
        work->session->OpenForRead();
        ResetTimeLeft(lastTime, timeLeft);
        while (_fbState != FacebookState::LoggedIn) {
            if (_fbState == FacebookState::Error) {
                CompleteLogin(work, false);
                co_return;
            }
            UpdateTimeLeft(lastTime, timeLeft);
            if (timeLeft <= 0) {
                work->session->Cancel();
                SetFacebookState(FacebookState::Error);
                CompleteLogin(work, false);
                co_return;
            }
            co_await NextFrame();
        }
    }

    const Shared<FacebookPermissionCheck> check = MakeShared<FacebookPermissionCheck>();
    co_await FacebookCheckPermissionsAsync(check);
    if (check->state == CheckState::Missing) {
        // The flag is cleared and the listener added before the request, so that an answer given
        // during the call is not lost.
        _statusDidChange = false;
        FacebookSession::statusChangedEvent.Add(this, &SocialManager::OnStatusAfterPermissionRequest);
        work->session->RequestNewReadPermissions(Text::Join(requiredPermissions, ","));
        ResetTimeLeft(lastTime, timeLeft);
        while (!_statusDidChange) {
            UpdateTimeLeft(lastTime, timeLeft);
            if (timeLeft <= 0) {
                // The listener removes itself when a status arrives. After a timeout none has, and
                // a listener left behind would react to some later, unrelated change.
                FacebookSession::statusChangedEvent.Remove(this, &SocialManager::OnStatusAfterPermissionRequest);
                LogError("Timed out waiting for FacebookSession.RequestNewReadPermissions");
                FacebookLogout();
                SetFacebookState(FacebookState::Error);
                CompleteLogin(work, false);
                co_return;
            }
            co_await NextFrame();
        }
        // A status change says only that something happened, not what the player granted, so the
        // permissions are read again.
        co_await FacebookCheckPermissionsAsync(check);
    }
    if (check->state == CheckState::Missing) {
        // Only missing permissions lead to a logout here. For LoggedOut the answer handler has
        // done it already, and after a mere Error the session is left open.
        LogError("Facebook permissions are NOT ok, logging out");
        FacebookLogout();
    } else if (check->state != CheckState::Ok) {
        LogError("Error checking Facebook permissions");
    }
    if (check->state != CheckState::Ok) {
        SetFacebookState(FacebookState::Error);
        CompleteLogin(work, false);
        co_return;
    }

    // One time budget covers both the profile request and the friends request that follows from
    // its answer; it is not renewed between them.
    ResetTimeLeft(lastTime, timeLeft);
    work->session->GraphRequest(
        "me", ValueMap{{"fields", "id,name,first_name"}}, HttpMethod::GET,
        {this, [this, work](const std::optional<ValueMap>& result, const std::optional<FacebookError>& error, bool) {
             OnProfileAnswered(work, result, error);
         }});
    // When the flag ends this loop, the handler that set it also completes the login, so nothing
    // is left to do here.
    while (!work->asynchronousRequestsCompleted) {
        UpdateTimeLeft(lastTime, timeLeft);
        if (timeLeft <= 0) {
            SetFacebookState(FacebookState::Error);
            CompleteLogin(work, false);
            co_return;
        }
        co_await NextFrame();
    }
}

void SocialManager::OnStatusAfterPermissionRequest(State /*status*/, const std::optional<FacebookError>& /*error*/) {
    FacebookSession::statusChangedEvent.Remove(this, &SocialManager::OnStatusAfterPermissionRequest);
    _statusDidChange = true;
}

// Second step of the data stage: stores the player's own profile and, given a text id, asks for
// the friends. An OAuth failure, an absent result or an unusable id falls through to the failure
// at the end.
void SocialManager::OnProfileAnswered(const Shared<LoginWork>& work, const std::optional<ValueMap>& result,
                                      const std::optional<FacebookError>& error) {
    if (work->timeLeftBeforeGivingUp <= 0 || work->completed) {
        return;
    }
    const bool oauthFailure = IsOAuthException(error);
    if (oauthFailure) {
        FacebookLogout();
    } else if (result) {
        _fbProfile = MakeShared<FacebookProfile>();
        _fbProfile->id = TextOr(*result, "id");
        _fbProfile->name = TextOr(*result, "first_name");
        _fbProfile->fullName = TextOr(*result, "name");
        if (const Value* id = result->Find("id"); id && id->IsText()) {
            // Runs alongside the login, which does not wait for the picture.
            StartRoutine(DownloadPictureForProfile(_fbProfile, SocialPictureSize::Normal,
                                                   {this, &SocialManager::OnDownloadedFacebookPicture}));
            const std::string limit = std::to_string(OnlineValue(FETCH_MAX_USERS_KEY, FETCH_MAX_USERS_DEFAULT));
            work->session->GraphRequest(
                "me/friends", ValueMap{{"fields", "id,name,first_name,installed"}, {"limit", limit}}, HttpMethod::GET,
                {this, [this, work](const std::optional<ValueMap>& friendsResult,
                                    const std::optional<FacebookError>& friendsError,
                                    bool) { OnFriendsAnswered(work, friendsResult, friendsError); }});
            // Leaves asynchronousRequestsCompleted false on purpose: the routine must go on
            // waiting for the friends.
            return;
        }
    }
    work->asynchronousRequestsCompleted = true;
    LogError("FacebookLogin: Error getting user info, error: " + (error ? error->ToString() : std::string()));
    CompleteLogin(work, false);
}

void SocialManager::OnFriendsAnswered(const Shared<LoginWork>& work, const std::optional<ValueMap>& result,
                                      const std::optional<FacebookError>& error) {
    if (work->timeLeftBeforeGivingUp <= 0 || work->completed) {
        return;
    }
    // Set before the outcome is known, since the routine has to stop waiting in either case.
    work->asynchronousRequestsCompleted = true;
    // Drops the friends of an earlier login as well, so a failed one leaves no stale list.
    const auto fail = [&] {
        _fbProfiles.reset();
        CompleteLogin(work, false);
    };
    try {
        if (IsOAuthException(error)) {
            FacebookLogout();
            fail();
            return;
        }
        const Value* data = result ? result->Find("data") : nullptr;
        if (!data || !data->IsList()) {
            if (result) {
                LogError("FacebookLogin: Error: Could not retreive friends");
            }
            fail();
            return;
        }
        // Sets _fbProfiles even when no entry qualifies; the copy taken below depends on that.
        KeepFriendProfiles(data->AsList());
        // The completion may log out and drop the profiles; their pictures still come for those who hold them.
        FacebookProfiles found = *_fbProfiles;
        CompleteLogin(work, true);
        StartRoutine(DownloadFacebookPictures(std::move(found)));
    } catch (const std::exception& failure) {
        LogError(std::string("FacebookLogin: ") + failure.what());
        fail();
    }
}

void SocialManager::KeepFriendProfiles(const ValueList& entries) {
    std::vector<Shared<FacebookProfile>> collected;
    for (const Value& entry : entries) {
        if (!entry.IsMap() || !entry.AsMap().Contains("id")) {
            LogError("FacebookLogin: Unexpected format of FaceBook Friend");
            continue;
        }
        const ValueMap& fields = entry.AsMap();
        // The presence of "installed" is what counts, not its value. Friends without it are passed
        // over silently, whereas an entry without an id is logged.
        if (!fields["id"].IsText() || !fields.Contains("installed")) {
            continue;
        }
        const std::string& id = fields["id"].AsText();
        Shared<FacebookProfile> profile;
        if (_fbProfiles) {
            if (const auto known = _fbProfiles->find(id); known != _fbProfiles->end()) {
                profile = known->second;  // Keeps a picture that has come already.
            }
        }
        if (!profile) {
            profile = MakeShared<FacebookProfile>();
            profile->id = id;
        }
        profile->name = TextOr(fields, "first_name");
        profile->fullName = TextOr(fields, "name");
        collected.push_back(profile);
    }
    // Taken before the list is cut: with 250 qualifying friends and a limit of 200, 200 are kept
    // but the event is based on 250.
    const int installed = static_cast<int>(collected.size());
    // A negative setting would become a huge unsigned number and lift the limit; clamped to 0 it
    // keeps nobody.
    const std::size_t keep =
        static_cast<std::size_t>(std::max(0, OnlineValue(KEEP_MAX_USERS_KEY, KEEP_MAX_USERS_DEFAULT)));
    if (collected.size() > keep) {
        // Sorting by id makes the cut repeatable: the same friends survive whatever order the
        // service lists them in. Ids compare as text, so "10" comes before "9".
        std::ranges::stable_sort(collected, {}, [](const Shared<FacebookProfile>& each) { return each->id; });
        collected.resize(keep);
    }
    FacebookProfiles kept;
    for (const Shared<FacebookProfile>& profile : collected) {
        kept.insert_or_assign(profile->id, profile);
    }
    // Replaces the map as a whole, so people no longer in the answer disappear from it.
    _fbProfiles = std::move(kept);
    if (Flurry::ShouldLogDailyEvent(FRIENDS_RETRIEVED_EVENT)) {
        Flurry::LogEventWithSeveralParameters(FRIENDS_RETRIEVED_EVENT, "Total friends;Installed friends",
                                              Flurry::ConvertFriendCountToBracket(static_cast<int>(entries.size())) +
                                                  ";" + Flurry::ConvertFriendCountToBracket(installed));
    }
}

// Permissions.

RoutineHandle SocialManager::FacebookCheckPermissionsAsync(Shared<FacebookPermissionCheck> check) {
    return StartRoutine(FacebookCheckPermissions(check));
}

Routine SocialManager::FacebookCheckPermissions(Shared<FacebookPermissionCheck> check) {
    // The login uses the same check twice. Without this reset the second answer would meet the old
    // Missing state and be ignored.
    check->state = CheckState::Waiting;
    if (const Ref<FacebookSession> session = FacebookSession::instance()) {
        session->GraphRequest(
            "me/permissions", ValueMap(), HttpMethod::GET,
            {this, [this, check](const std::optional<ValueMap>& result, const std::optional<FacebookError>& error,
                                 bool) { OnPermissionsAnswered(check, result, error); }});
    }
    float lastTime = 0;
    float timeLeft = 0;
    ResetTimeLeft(lastTime, timeLeft);
    while (check->state == CheckState::Waiting) {
        UpdateTimeLeft(lastTime, timeLeft);
        if (timeLeft <= 0) {
            LogError("Timeout while checking permissions");
            // Leaving Waiting also makes OnPermissionsAnswered drop an answer that comes later.
            check->state = CheckState::Error;
            co_return;
        }
        co_await NextFrame();
    }
}

void SocialManager::OnPermissionsAnswered(const Shared<FacebookPermissionCheck>& check,
                                          const std::optional<ValueMap>& result,
                                          const std::optional<FacebookError>& error) {
    if (check->state != CheckState::Waiting) {
        return;
    }
    try {
        if (IsOAuthException(error)) {
            FacebookLogout();
            check->state = CheckState::LoggedOut;
        } else if (result) {
            const Value* data = result->Find("data");
            if (data && data->IsList()) {
                OrderedMap<std::string, std::string> statuses;
                for (const Value& entry : data->AsList()) {
                    if (!entry.IsMap()) {
                        continue;
                    }
                    const Value* permission = entry.AsMap().Find("permission");
                    const Value* status = entry.AsMap().Find("status");
                    if (permission && permission->IsText() && status && status->IsText()) {
                        statuses.insert_or_assign(permission->AsText(), status->AsText());
                    }
                }
                bool missing = false;
                for (const std::string& required : requiredPermissions) {
                    const auto found = statuses.find(required);
                    // Unlisted and listed with another status are both missing. The loop goes on
                    // after the first, so each missing permission is logged.
                    if (found == statuses.end() || found->second != "granted") {
                        LogError("Required Facebook permission not granted: \"" + required + "\"");
                        missing = true;
                    }
                }
                check->state = missing ? CheckState::Missing : CheckState::Ok;
            } else {
                LogError("Failed to get list of Facebook permissions");
            }
        }
    } catch (const std::exception&) {
        LogError("Exception while checking permissions");
    }
    // Catches what settled nothing above: no result, no list or an exception. Otherwise the
    // routine would wait on until its timeout.
    if (check->state == CheckState::Waiting) {
        check->state = CheckState::Error;
    }
}

// Logging out.

void SocialManager::FacebookLogout() {
    if (const Ref<FacebookSession> session = FacebookSession::instance()) {
        session->Close(true);
    }
    if (_friends) {
        // Friends known through Facebook alone go; those with a Game Center profile stay and lose
        // just the Facebook side. The removal must come first, as it needs fbProfile to tell them
        // apart.
        std::erase_if(*_friends, [](const Shared<Friend>& each) { return each->fbProfile && !each->gcProfile; });
        for (const Shared<Friend>& each : *_friends) {
            each->fbProfile = nullptr;
        }
    }
    _latestSuccesfullyConsolidatedFacebookIds.reset();
    _fbProfiles.reset();
    _fbProfile = nullptr;
    // Called after the profiles are cleared, so whoever reads them in response finds the
    // logged-out state.
    FriendsDidChange();
    // Clears just the Facebook bit; other consolidation flags stay as they are.
    _consolidationState &= ~FACEBOOK_CONSOLIDATED;
    CharacterScreenManager::Instance().OnFacebookLogout();
}

}  // namespace zemlin
