#include <algorithm>

#include "analytics/Flurry.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/web/WebTransfer.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Time.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/text/StringUtility.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "meta/missions/MissionsManager.h"
#include "net/backend/ResponseLimits.h"
#include "net/backend/ServiceAddresses.h"
#include "net/device/DeviceUtility.h"
#include "net/device/notifications/RemoteNotificationControl.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/SocialSave.h"
#include "social/FriendProfiles.h"
#include "social/SocialManager.h"
#include "social/SocialManagerIOS.h"
#include "social/friends/Friend.h"
#include "storage/integrity/Checksum.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

using Result = SocialManager::WWWRequestResult;

// Both tags must be written in lower case, because FindTag lowers only the letters of the body.
constexpr const char* RESULT_START = "<result>";
constexpr const char* RESULT_END = "</result>";

// The throttles, in seconds, and the count of games that forces a score report.
constexpr const char* REGISTER_MIN_SECONDS_KEY = "social_register_min_seconds";
// These defaults are the fallbacks given to the online settings: an hour for registering and for
// merging, two minutes for friends' scores, and five games or twenty minutes for score reports.
constexpr std::int32_t REGISTER_MIN_SECONDS_DEFAULT = 3600;
constexpr const char* CONSOLIDATE_MIN_SECONDS_KEY = "social_consolidate_min_seconds";
constexpr std::int32_t CONSOLIDATE_MIN_SECONDS_DEFAULT = 3600;
constexpr const char* FRIENDSCORES_MIN_SECONDS_KEY = "social_friendscores_min_seconds";
constexpr std::int32_t FRIENDSCORES_MIN_SECONDS_DEFAULT = 120;
constexpr const char* REPORT_GAMES_COUNT_KEY = "social_report_games_count";
constexpr std::int32_t REPORT_GAMES_COUNT_DEFAULT = 5;
constexpr const char* REPORT_MIN_SECONDS_KEY = "social_report_min_seconds";
constexpr std::int32_t REPORT_MIN_SECONDS_DEFAULT = 1200;

// Fields of a consolidated friend's row and of a friend's score.
constexpr std::size_t ROW_USER_ID = 0;
constexpr std::size_t ROW_GAMECENTER_ID = 1;
constexpr std::size_t ROW_FACEBOOK_ID = 2;
constexpr std::size_t ROW_SCORE = 3;
constexpr std::size_t ROW_METERS = 4;
constexpr std::size_t ROW_GAMES = 5;
constexpr std::size_t ROW_RANK = 6;
// The rank is the seventh field and may be absent, so six are enough. Readers must test the size
// before they touch ROW_RANK.
constexpr std::size_t ROW_LEAST_FIELDS = 6;
constexpr std::size_t SCORE_USER_ID = 0;
constexpr std::size_t SCORE_SCORE = 1;
constexpr std::size_t SCORE_METERS = 2;
constexpr std::size_t SCORE_GAMES = 3;
constexpr std::size_t SCORE_RANK = 4;
// As with the rows above, the rank at the end is optional: four fields suffice and the rank then
// counts as 0.
constexpr std::size_t SCORE_LEAST_FIELDS = 4;

std::int32_t OnlineValue(const char* key, std::int32_t fallback) {
    return Info::OnlineSettings::instance().GetValue(key, fallback);
}

bool OnIPhone() {
    return PlatformManager::Get() == PlatformKind::iOS;
}

/// Where the tag begins, from that byte on, in any letter case. The tags are plain ASCII, so the bytes are compared
/// as they stand: lower-casing the whole body could change its length and move what lies between the tags.
std::size_t FindTag(std::string_view body, std::string_view tag, std::size_t from) {
    const auto lower = [](char each) {
        return each >= 'A' && each <= 'Z' ? static_cast<char>(each - 'A' + 'a') : each;
    };
    // The start is capped at the body's size because substr throws beyond it.
    const auto found = std::ranges::search(body.substr(std::min(from, body.size())), tag,
                                           [&](char a, char b) { return lower(a) == b; });
    // The part searched is a view into the same bytes, so the difference is a position in the
    // whole body and not one relative to the start of the search.
    return found.empty() ? std::string_view::npos : static_cast<std::size_t>(found.begin() - body.begin());
}

/// The text between the result tags, in any letter case; none without both.
std::optional<std::string> ResultOf(std::string_view body) {
    const std::size_t start = FindTag(body, RESULT_START, 0);
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    // The end tag is sought only behind the start tag, so one that stands earlier is passed over.
    // For "<RESULT>ok</Result>" the start is 0, the text begins at 8, the end tag is found at 10,
    // and "ok" is returned.
    const std::size_t from = start + std::string_view(RESULT_START).size();
    const std::size_t end = FindTag(body, RESULT_END, from);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(body.substr(from, end - from));
}

// The signed text has to be put together just as the backend did it, in the same order. A reply
// without a checksum counts as a mismatch. Letter case is ignored on both sides, since the
// hexadecimal digits may come in either.
bool ChecksumMatches(const StringUtility::Properties& properties, const std::string& signedText) {
    const auto checksum = properties.find("checksum");
    return checksum != properties.end() &&
           Text::ToLower(checksum->second) == Text::ToLower(SocialManager::GetChecksum(signedText));
}

// A missing key and an empty value look the same here, so callers for whom the difference matters
// ask contains first.
std::string Property(const StringUtility::Properties& properties, const char* key) {
    const auto found = properties.find(key);
    return found != properties.end() ? found->second : std::string();
}

std::string Joined(const std::vector<std::string>& fields) {
    return Text::Join(fields, ";");
}

/// Throws `FormatError` or `OverflowError`.
std::int32_t Number(const std::vector<std::string>& fields, std::size_t at) {
    // The index isn't checked here; callers compare the number of fields with the least count
    // first.
    return ParseNumber<std::int32_t>(fields[at]);
}

std::string Decimal(std::int64_t number) {
    return std::to_string(number);
}

// The cookie must hold exactly a Callback<bool>. The cast gives null for any other type and for an
// empty cookie, and a callback that was never set is skipped too, so requests without a completion
// need no special case.
void CallCookie(const std::any& cookie, bool outcome) {
    if (const auto* completion = std::any_cast<Callback<bool>>(&cookie); completion && *completion) {
        (*completion)(outcome);
    }
}

/// A friend's user id and relation bits, for the friends that these bits include, each list joined by ";".
std::pair<std::string, std::string> Recipients(const std::vector<Shared<Friend>>& friends, int relationsMask) {
    // The two lists run in parallel: the relation at a position belongs to the id at the same
    // position, so both must be filled together.
    std::vector<std::string> ids;
    std::vector<std::string> relations;
    for (const Shared<Friend>& each : friends) {
        // Only the relations that were asked for are sent. A friend with the bits 3 under a mask
        // of 1 is listed with 1, and one with the bits 2 is left out. A friend whose user id is 0
        // can't be addressed and is skipped.
        const int shared = each->relation() & relationsMask;
        if (shared != 0 && each->userid != 0) {
            ids.push_back(Decimal(each->userid));
            relations.push_back(Decimal(shared));
        }
    }
    return {Joined(ids), Joined(relations)};
}

std::string GameCenterAliasIfSignedIn() {
    const GameCenterPlugin::LocalPlayer player = GameCenterPlugin::GetLocalPlayer();
    return player.authenticated ? player.alias.value_or("") : "";
}

}  // namespace

// One snapshot of what a registration sends, shared by the check whether one is due and by the
// request, so that both judge the same data.
struct SocialManager::RegisterUserParams {
    std::string fbid;
    std::string gcid;
    std::string deviceToken;
    std::string bundleVersion;
    std::string highestScore;
    std::string timezone;
    std::string locale;
    // Several of the fields above run together. It is stored after a successful registration, and
    // a later difference shows that something worth telling has changed.
    std::string registerUserData;
};

// The request frame.

Routine SocialManager::WWWRequestCoroutine(WWWComplete onWWWComplete, std::string relativeUrl, std::any cookie,
                                           PostItems postItems) {
    const std::string identifier = GetRandomIdentifier();
    std::vector<WebForm::Field> kept;
    std::string values;
    // Items come in pairs, so the key is at an even place and its value behind it. If the last key
    // has no value, it is treated like a null one and sent as empty text.
    for (std::size_t at = 0; at < postItems.size(); at += 2) {
        const std::optional<std::string>& key = postItems[at];
        if (!key) {
            LogError("WWWRequestCoroutine: Post item key " + Decimal(static_cast<std::int64_t>(at / 2)) +
                     " is null, excluding item");
            continue;
        }
        std::optional<std::string> value = at + 1 < postItems.size() ? postItems[at + 1] : std::nullopt;
        if (!value) {
            LogError("WWWRequestCoroutine: Value for Post item " + *key + " is null, using empty string");
            value = "";
        }
        // The values are signed in the order they are sent, without keys or separators. With
        // {"userid", "7", "score", "900"} the signed text is the identifier, then "7900", then the
        // salt. Items without a key are left out of both the form and the signature, which keeps
        // the two in step.
        values += *value;
        kept.push_back({*key, *value});
    }
    WebForm form;
    form.Add("identifier", identifier);
    form.Add("checksum", GetChecksum(identifier + values));
    for (WebForm::Field& field : kept) {
        form.Add(std::move(field.name), std::move(field.value));
    }

    WebRequest request = WebRequest::Post(ServiceAddresses::SOCIAL.Get() + relativeUrl, form);
    request.replyLimit = ResponseLimits::SOCIAL;
    const WebTransfer transfer(std::move(request));
    // Looks once a frame whether the transfer is done, so the game runs on meanwhile.
    while (!transfer.IsDone()) {
        co_await NextFrame();
    }
    const WebReply& reply = transfer.Reply();
    // A reply that arrives but lacks either tag counts as an error, just like a failed transfer.
    // Success therefore means that the output is present, though it may be empty.
    const std::optional<std::string> output = reply.Succeeded() ? ResultOf(reply.Text()) : std::nullopt;
    if (onWWWComplete) {
        onWWWComplete(output ? Result::Success : Result::Error, output, cookie);
    }
}

// Serves both directions: requests are signed with it, and ChecksumMatches computes with it what a
// reply should carry.
std::string SocialManager::GetChecksum(std::string_view data) {
    return StringUtility::ToHexString(Checksum::ComputeSHA1(std::string(data) + SECRET.Get()), true);
}

std::string SocialManager::GetChecksum(const std::vector<std::string>& data) {
    // Joined without a separator, so the result equals that of the one long text.
    return GetChecksum(Text::Join(data, ""));
}

std::string SocialManager::GetRandomIdentifier() {
    return Guid::Generate().ToString();
}

void SocialManager::Send(const char* relativeUrl, PostItems postItems, std::any cookie, WWWComplete completion) {
    // Without a completion the request is sent and its outcome is dropped, as for pokes, brags and
    // announcements.
    StartRoutine(WWWRequestCoroutine(completion, relativeUrl, std::move(cookie), std::move(postItems)));
}

// Registration.

SocialManager::RegisterUserParams SocialManager::FetchRegisterUserParams() const {
    RegisterUserParams params;
    params.fbid = _fbProfile ? _fbProfile->id : "";
    params.deviceToken = RemoteNotificationControl::GetDeviceToken();
    params.bundleVersion = DeviceUtility::GetBundleVersion();
    params.highestScore = Decimal(PlayerSave::highScore());
    params.timezone = FormatNumber(TimeUtility::GetCurrentTimeZoneUTCOffset(CDateTime::Now()).InHours());
    params.locale = PreferencesSave::language();
    // The player's chosen language comes first. Only if none is stored is the locale of the loaded
    // texts used, and without that the field stays empty.
    if (params.locale.empty()) {
        if (const Strings::StringsLanguage* language = Strings::language(); language && language->locale) {
            params.locale = language->locale->combined;
        }
    }
    // The time zone is sent but isn't part of this text, so a shift to summer time alone causes no
    // new registration. A new high score, push token, bundle version or locale does.
    params.registerUserData =
        params.fbid + params.gcid + params.deviceToken + params.bundleVersion + params.highestScore + params.locale;
    return params;
}

int SocialManager::GetCurrentRank() {
    const int storyline = MissionsManager::Instance().GetNumberOfBasicMission();
    // Whole-number division counts how often the basic missions have been completed: with 30 of
    // them, set 65 gives rank 2. The test for zero prevents a division by zero when there are
    // none.
    return storyline == 0 ? 0 : PlayerSave::currentMissionSet() / storyline;
}

bool SocialManager::ShouldRegisterUser() const {
    // The reasons are tried from the cheapest to the dearest. No stored time means that no
    // registration has succeeded yet, and a time that can't be read is treated the same way, since
    // the next success overwrites it.
    if (!Preferences::Has(LAST_REGISTRATION_TIME_KEY)) {
        return true;
    }
    const std::string stored = Preferences::Text(LAST_REGISTRATION_TIME_KEY);
    const std::optional<std::int64_t> ticks = TryParseNumber<std::int64_t>(stored);
    if (!ticks) {
        LogError("SocialManager.ShouldRegisterUser() Invalid ticks in preferences: " + stored);
        return true;
    }
    const Duration throttle = Duration::Seconds(OnlineValue(REGISTER_MIN_SECONDS_KEY, REGISTER_MIN_SECONDS_DEFAULT));
    // Once the throttle has run out a registration is due even if nothing has changed. Before
    // that, only the two reasons below count.
    if (CDateTime::Now().Ticks() >= *ticks + throttle.Ticks()) {
        return true;
    }
    const RegisterUserParams params = FetchRegisterUserParams();
    // The backend's user id lives only in memory and is 0 after each start. A player known on a
    // network needs it, for instance to report scores, so the throttle doesn't hold this
    // registration back.
    if (_userid == 0 && (!params.fbid.empty() || !params.gcid.empty())) {
        return true;
    }
    return Preferences::Text(LAST_REGISTRATION_DATA_KEY) != params.registerUserData;
}

void SocialManager::RegisterUser(Callback<bool> registerUserCompleted) {
    const RegisterUserParams params = FetchRegisterUserParams();
    // Kept until the reply, because only a successful registration may be stored as the last one.
    _tempRegisterUserData = params.registerUserData;
    // With no identity and no push token there is nothing to register. The callback hears false at
    // once, but neither the event nor the completed flag is touched, as no request was made.
    if (params.fbid.empty() && params.gcid.empty() && params.deviceToken.empty()) {
        if (registerUserCompleted) {
            registerUserCompleted(false);
        }
        return;
    }
    Send(REGISTER_DEVICE_URL, {"version",     params.bundleVersion,
                               "gcid",        params.gcid,
                               "fbid",        params.fbid,
                               "devicetoken", params.deviceToken,
                               "score",       params.highestScore,
                               "meters",      "0",
                               "games",       "0",
                               "rank",        Decimal(GetCurrentRank()),
                               "timezone",    params.timezone,
                               "locale",      params.locale},
         registerUserCompleted, {this, &SocialManager::WWWRegisterUserCompleted});
}

void SocialManager::WWWRegisterUserCompleted(WWWRequestResult result, const std::optional<std::string>& output,
                                             const std::any& cookie) {
    bool outcome = false;
    if (result == Result::Success) {
        // Any successful reply settles the request that involved the push token and permits
        // UnregisterDevice, even if the data in it turns out to be unusable.
        _requestInvolvingDevicetokenInProgress = false;
        _canUnregisterDevice = true;
        outcome = ReadRegistration(output.value_or(""));
        // Time and data are stored only if the reply could be read. Otherwise the old ones stay,
        // and ShouldRegisterUser can ask for another attempt.
        if (outcome && !_tempRegisterUserData.empty()) {
            Preferences::SetText(LAST_REGISTRATION_TIME_KEY, Decimal(CDateTime::Now().Ticks()));
            Preferences::SetText(LAST_REGISTRATION_DATA_KEY, _tempRegisterUserData);
            _tempRegisterUserData.clear();
        }
    }
    // Says that a reply came, not that it was good; the outcome goes to the callback first and
    // then to the event.
    _registerUserCompleted = true;
    CallCookie(cookie, outcome);
    onRegisterUserCompleted.Raise(outcome);
}

bool SocialManager::ReadRegistration(const std::string& output) {
    const StringUtility::Properties properties = StringUtility::ParseProperties(output);
    // A reply without a user id is a valid answer that changes nothing about the player, so it
    // passes as success. Once there is a user id, all the signed fields must be present.
    if (!properties.contains("userid")) {
        return true;
    }
    static constexpr const char* SIGNED[] = {"userid", "score", "meters", "games", "rank", "checksum"};
    if (!std::ranges::all_of(SIGNED, [&](const char* key) { return properties.contains(key); })) {
        LogError("Error parsing output data from register user");
        return false;
    }
    // The order is fixed by the signature. User 12 with score 340, 0 meters, 0 games and rank 1
    // gives "12340001".
    const std::string signedText = Property(properties, "userid") + Property(properties, "score") +
                                   Property(properties, "meters") + Property(properties, "games") +
                                   Property(properties, "rank");
    if (!ChecksumMatches(properties, signedText)) {
        LogError("Output data from register user corrupted or tampered with");
        return false;
    }
    const auto userid = TryParseNumber<std::int32_t>(Property(properties, "userid"));
    const auto score = TryParseNumber<std::int32_t>(Property(properties, "score"));
    // Both numbers are read before either is stored, so a bad reply leaves the id and the scores
    // as they were.
    if (!userid || !score) {
        LogError("Error parsing output data from register user");
        return false;
    }
    _userid = *userid;
    // The backend's score replaces the local high score and the brag threshold together, so
    // bragging starts from the same number.
    PlayerSave::SetBragScoreThreshold(*score);
    PlayerSave::SetHighScore(*score);
    return true;
}

// Consolidation.

bool SocialManager::HasUnconsolidatedFacebookFriends() const {
    return HasUnconsolidatedFriends(_fbProfiles, _latestSuccesfullyConsolidatedFacebookIds);
}

bool SocialManager::ShouldConsolidateFriends() const {
    const float sinceLast = Time::Real() - _lastConsolidateFriendCompleteTime;
    // Any one reason is enough: no merge has finished since the start or the last refresh,
    // Facebook friends have turned up that the last good merge didn't include, or the throttle has
    // run out.
    return !_consolidatedFriendsCompleted || HasUnconsolidatedFacebookFriends() ||
           sinceLast >= static_cast<float>(OnlineValue(CONSOLIDATE_MIN_SECONDS_KEY, CONSOLIDATE_MIN_SECONDS_DEFAULT));
}

std::string SocialManager::GetFBListAsStringAndSaveAsPreConsolidated() {
    // Without friends the list noted for an earlier request is left alone.
    if (!_fbProfiles || _fbProfiles->empty()) {
        return {};
    }
    // Notes which ids go out now. Friends that load while the request is under way aren't in this
    // list and so still count as unmerged afterwards. The ids 101 and 202 are returned as
    // "101;202".
    _latestPreConsolidationFacebookIds.emplace();
    for (const auto& [id, profile] : *_fbProfiles) {
        _latestPreConsolidationFacebookIds->push_back(id);
    }
    return Joined(*_latestPreConsolidationFacebookIds);
}

void SocialManager::ConsolidateFriends(Callback<bool> consolidateFriendsCompleted) {
    const std::string fbList = GetFBListAsStringAndSaveAsPreConsolidated();
    const std::string gcList =
        OnIPhone() ? SocialManagerIOS::instance()->GetGCListAsStringAndSaveAsPreConsolidated() : "";
    // Nobody to merge is a success without a request. The callback runs before the closing step,
    // in the same order as after a real reply.
    if (fbList.empty() && gcList.empty()) {
        if (consolidateFriendsCompleted) {
            consolidateFriendsCompleted(true);
        }
        FriendConsolidationDidFinish(true);
        return;
    }
    Send(CONSOLIDATE_FRIENDS_URL, {"fblist", fbList, "gclist", gcList}, consolidateFriendsCompleted,
         {this, &SocialManager::WWWConsolidateFriendsCompleted});
}

void SocialManager::WWWConsolidateFriendsCompleted(WWWRequestResult result, const std::optional<std::string>& output,
                                                   const std::any& cookie) {
    bool outcome = false;
    const StringUtility::Properties properties = StringUtility::ParseProperties(output.value_or(""));
    if (result == Result::Success && properties.contains("friendslist")) {
        const std::string rows = Property(properties, "friendslist");
        if (!ChecksumMatches(properties, rows)) {
            LogError("SocialManager: Consolidated friend data corrupted");
        } else {
            // A signed but empty list means that the backend knows no friends, so the list becomes
            // none. Score updates and announcements then return at once.
            if (rows.empty()) {
                _friends.reset();
            } else {
                ReadFriendRows(StringUtility::ParseSets(rows));
            }
            if (Flurry::ShouldLogDailyEvent("Social Friends Consolidated")) {
                // The list may have just been reset, so an empty one stands in for it in the
                // count. A friend known on both networks counts once in the total and once for
                // each network.
                const std::vector<Shared<Friend>> all = _friends.value_or(std::vector<Shared<Friend>>());
                const auto count = [&](auto has) { return static_cast<int>(std::ranges::count_if(all, has)); };
                const int onFacebook = count([](const Shared<Friend>& each) { return bool(each->fbProfile); });
                const int onGameCenter = count([](const Shared<Friend>& each) { return bool(each->gcProfile); });
                Flurry::LogEventWithSeveralParameters(
                    "Social Friends Consolidated", "Total;Facebook;GameCenter",
                    Flurry::ConvertFriendCountToBracket(static_cast<int>(all.size())) + ";" +
                        Flurry::ConvertFriendCountToBracket(onFacebook) + ";" +
                        Flurry::ConvertFriendCountToBracket(onGameCenter));
            }
            // Only a verified reply turns the ids noted at sending into merged ones. After a
            // failure the older list stays, so new friends still count as unmerged.
            if (_latestPreConsolidationFacebookIds) {
                _latestSuccesfullyConsolidatedFacebookIds = _latestPreConsolidationFacebookIds;
            }
            if (OnIPhone()) {
                SocialManagerIOS::instance()->HandleConsolidatedFriendsSuccess();
            }
            outcome = true;
        }
    }
    // The callback comes first. When Invalidate asked for the merge, it is
    // OnConsolidationFinished, so the consolidation bits are up to date when the closing step
    // runs.
    CallCookie(cookie, outcome);
    FriendConsolidationDidFinish(outcome);
}

// Builds the whole list anew from the backend's rows and links each friend with the profiles
// already loaded and with the saved status. A bad row is logged and skipped without harm to the
// others. A row of 42, no Game Center id, Facebook id 101, 900, 350 and 12 gives user 42 with
// score 900, 350 meters, 12 games and rank 0.
void SocialManager::ReadFriendRows(const std::vector<std::vector<std::string>>& rows) {
    std::vector<Shared<Friend>> friends;
    // A reference into the save, so a status added below becomes part of the saved data and is
    // shared with the friend.
    OrderedMap<std::string, Shared<Friend::Status>>& statuses = SocialSave::friendStatus();
    const Ref<SocialManagerIOS> gameService = SocialManagerIOS::instance();
    for (const std::vector<std::string>& fields : rows) {
        if (fields.size() < ROW_LEAST_FIELDS ||
            (fields[ROW_GAMECENTER_ID].empty() && fields[ROW_FACEBOOK_ID].empty())) {
            LogError("Malformed friend: (" + Joined(fields) + ")");
            continue;
        }
        try {
            const Shared<Friend> each = MakeShared<Friend>();
            each->userid = Number(fields, ROW_USER_ID);
            if (const std::string& fbid = fields[ROW_FACEBOOK_ID]; !fbid.empty() && _fbProfiles) {
                if (const auto known = _fbProfiles->find(fbid); known != _fbProfiles->end()) {
                    each->fbProfile = known->second;
                }
            }
            if (const std::string& gcid = fields[ROW_GAMECENTER_ID]; !gcid.empty()) {
                each->gcProfile = gameService->TryGetUserProfileFromKey(gcid);
            }
            each->score = Number(fields, ROW_SCORE);
            each->meters = Number(fields, ROW_METERS);
            each->games = Number(fields, ROW_GAMES);
            each->rank = fields.size() > ROW_RANK ? Number(fields, ROW_RANK) : 0;
            // Must precede the insertion below, which uses the id as its key. The exception is
            // caught at the end of this row and drops only this friend.
            if (!each->id()) {
                throw FormatError("no profile is known for user " + fields[ROW_USER_ID]);
            }
            const auto saved = [&](const std::string& id) -> Shared<Friend::Status> {
                const auto found = id.empty() ? statuses.end() : statuses.find(id);
                return found != statuses.end() ? found->second : nullptr;
            };
            // A status saved under the Facebook id wins over one saved under the Game Center id.
            Shared<Friend::Status> status = saved(fields[ROW_FACEBOOK_ID]);
            if (!status) {
                status = saved(fields[ROW_GAMECENTER_ID]);
            }
            if (!status) {
                status = MakeShared<Friend::Status>();
                // A new friend starts with all games so far counted as cashed in, so only games
                // played from now on bring a reward: with 12 games now and 15 later, 3 are new.
                status->gamesCashedIn = each->games;
                statuses.insert_or_assign(*each->id(), status);
            }
            each->status = status;
            friends.push_back(each);
        } catch (const Error& failure) {
            LogError(std::string("Friend parse error ") + failure.what());
        }
    }
    // Replaced in one step after all rows are read. These are new objects, so a Friend that
    // someone kept from before no longer belongs to the list and gets no score updates.
    _friends = std::move(friends);
}

// Friends' scores.

void SocialManager::UpdateFriendScores(Callback<bool> updateFriendsScoresCompleted) {
    if (!_friends || _friends->empty()) {
        return;
    }
    const DateTime now = CDateTime::Now();
    const Duration throttle =
        Duration::Seconds(OnlineValue(FRIENDSCORES_MIN_SECONDS_KEY, FRIENDSCORES_MIN_SECONDS_DEFAULT));
    if (now - _lastFriendScoreUpdateTimestamp < throttle) {
        return;
    }
    // Noted at sending and not at the reply, so a failed request uses up the throttle as well. By
    // default the next one can go out 120 s later.
    _lastFriendScoreUpdateTimestamp = now;
    std::vector<std::string> ids;
    for (const Shared<Friend>& each : *_friends) {
        ids.push_back(Decimal(each->userid));
    }
    Send(UPDATE_FRIEND_SCORES_URL, {"idlist", Joined(ids)}, updateFriendsScoresCompleted,
         {this, &SocialManager::WWWUpdateFriendScoresCompleted});
}

void SocialManager::WWWUpdateFriendScoresCompleted(WWWRequestResult result, const std::optional<std::string>& output,
                                                   const std::any& cookie) {
    bool outcome = false;
    const StringUtility::Properties properties = StringUtility::ParseProperties(output.value_or(""));
    if (result == Result::Success && properties.contains("scores")) {
        const std::string scores = Property(properties, "scores");
        if (!ChecksumMatches(properties, scores)) {
            LogError("UpdateFriendScores: Output data corrupt");
        } else {
            try {
                for (const std::vector<std::string>& fields : StringUtility::ParseSets(scores)) {
                    // A malformed set ends the reading. Friends handled before it keep their new
                    // scores, but the outcome is false.
                    if (fields.size() < SCORE_LEAST_FIELDS) {
                        LogError("UpdateFriendScores: Malformed score (" + Joined(fields) + ")");
                        throw FormatError("a malformed score");
                    }
                    // A score for someone who isn't in the list is passed over without an error,
                    // since the list may have changed after the request went out.
                    if (const Shared<Friend> each = FindFriend(Number(fields, SCORE_USER_ID))) {
                        each->score = Number(fields, SCORE_SCORE);
                        each->meters = Number(fields, SCORE_METERS);
                        each->games = Number(fields, SCORE_GAMES);
                        each->rank = fields.size() > SCORE_RANK ? Number(fields, SCORE_RANK) : 0;
                    }
                }
                outcome = true;
            } catch (const Error&) {
                LogError("UpdateFriendScores: Error parsing output data");
            }
        }
    }
    CallCookie(cookie, outcome);
}

// Score reports.

Duration SocialManager::GetForceReportScoreTimeSpan() {
    const std::int32_t seconds = OnlineValue(REPORT_MIN_SECONDS_KEY, REPORT_MIN_SECONDS_DEFAULT);
    // A negative setting falls back to the default of 1200 s; 0 is allowed and makes any later
    // moment late enough.
    return Duration::Seconds(seconds < 0 ? REPORT_MIN_SECONDS_DEFAULT : seconds);
}

void SocialManager::ReportScore(int newScore, bool isNewHighscore) {
    // Game Center gets every score, even from a player whom the backend doesn't know. The counting
    // below starts only with a registered user id.
    if (OnIPhone()) {
        SocialManagerIOS::instance()->ReportScore(newScore);
    }
    if (_userid < 1) {
        return;
    }
    const int unreported = PlayerSave::unreportedGames();
    PlayerSave::SetUnreportedGames(unreported + 1);
    // The clock starts at the second unreported run. The time limit below asks for at least two
    // earlier runs, so the stamp it reads has been set by then.
    if (unreported == 1) {
        PlayerSave::SetUnreportedGamesTimeStamp(CDateTime::UtcNow());
    }
    // Compares the count from before this run. With the default of 5, runs one to five only count
    // up, and the sixth sends the report if nothing else did so earlier.
    const bool enoughGames = unreported >= OnlineValue(REPORT_GAMES_COUNT_KEY, REPORT_GAMES_COUNT_DEFAULT);
    const bool longEnough =
        unreported >= 2 && CDateTime::UtcNow() > PlayerSave::unreportedGamesTimeStamp() + GetForceReportScoreTimeSpan();
    if (!isNewHighscore && !enoughGames && !longEnough) {
        return;
    }
    Send(REPORT_SCORE_URL, {"userid", Decimal(_userid), "score", Decimal(newScore), "games", Decimal(unreported)}, {},
         {this, &SocialManager::WWWReportScoreCompleted});
}

void SocialManager::WWWReportScoreCompleted(WWWRequestResult result, const std::optional<std::string>& /*output*/,
                                            const std::any& /*cookie*/) {
    // After a failure the count stays and grows on, so a later run soon meets the limit again and
    // reports.
    if (result == Result::Success) {
        PlayerSave::SetUnreportedGames(0);
    }
}

// Notices to friends.

std::optional<std::string> SocialManager::GetNameForRelation(const Friend& friendToName) const {
    // The friend should read the name by which they know the player: the full Facebook name if
    // they are linked there, else the Game Center alias. None is returned if the player's profile
    // on that side isn't held.
    if (friendToName.fbProfile) {
        return _fbProfile ? std::optional(_fbProfile->fullName) : std::nullopt;
    }
    return _gcProfile ? std::optional(_gcProfile->alias) : std::nullopt;
}

void SocialManager::Poke(const Shared<Friend>& friendToPoke) {
    MissionsManager::Instance().PlayerDidThis(MissionTarget::PokeFriend, 1, -1);
    const std::optional<std::string> sender = GetNameForRelation(*friendToPoke);
    // Stamped before the request and whatever its outcome, so a poke that gets lost counts as
    // made. The friend must have a status, as ReadFriendRows gives to each.
    friendToPoke->status->lastPokeTime = CDateTime::UtcNow();
    Flurry::LogEvent("Social friend poked");
    // A missing sender's name is allowed: the request logs it and sends empty text.
    Send(POKE_URL, {"friend", Decimal(friendToPoke->userid), "name", sender});
}

void SocialManager::SetPokeFirstTime(const Shared<Friend>& friendToPoke) {
    // Sets the same time as Poke does but sends nothing, so the friend counts as just poked.
    friendToPoke->status->lastPokeTime = CDateTime::UtcNow();
}

void SocialManager::BragNotify(int oldScore, const std::vector<Shared<Friend>>& friends) {
    const auto [ids, relations] =
        Recipients(friends, Friend::RELATION_FACEBOOK_MASK | Friend::RELATION_GAMECENTER_MASK);
    // Without anyone to tell, neither the request nor the analytics event goes out.
    if (ids.empty()) {
        return;
    }
    // The new score is read from the save, so the high score must be stored before this is called.
    Send(BRAG_URL, {"oldscore", Decimal(oldScore), "newscore", Decimal(PlayerSave::highScore()), "useridlist", ids,
                    "relationlist", relations, "fbname", _fbProfile ? _fbProfile->fullName : "", "gcname",
                    GameCenterAliasIfSignedIn()});
    Flurry::LogEvent("Social bragged");
}

void SocialManager::AnnounceToFriends(int relationsMask) {
    if (!_friends) {
        return;
    }
    const auto [ids, relations] = Recipients(*_friends, relationsMask);
    if (ids.empty()) {
        return;
    }
    // The player's name and id go out only for a network that is in the mask and on which they are
    // known. The others are sent as empty text, which keeps the form's fields the same each time.
    const bool toFacebook = (relationsMask & Friend::RELATION_FACEBOOK_MASK) != 0 && _fbProfile;
    const GameCenterPlugin::LocalPlayer player = GameCenterPlugin::GetLocalPlayer();
    const bool toGameCenter = (relationsMask & Friend::RELATION_GAMECENTER_MASK) != 0 && player.authenticated;
    Send(ANNOUNCE_URL, {"useridlist", ids, "relationlist", relations, "fbname", toFacebook ? _fbProfile->fullName : "",
                        "gcname", toGameCenter ? player.alias.value_or("") : "", "fbid",
                        toFacebook ? _fbProfile->id : "", "gcid", toGameCenter ? player.playerID.value_or("") : ""});
}

// Push tokens.

void SocialManager::OnRemoteNotificationsEnabled(const std::optional<std::string>& /*deviceToken*/,
                                                 const std::optional<std::string>& oldDeviceToken) {
    // The old token is given up first, so that the backend doesn't keep two for this device.
    // Nobody waits for the reply.
    if (!OnIPhone() && !oldDeviceToken.value_or("").empty()) {
        Flurry::LogEvent("Old Device Token Unregistered");
        FireAndForgetUnregisterDevice(*oldDeviceToken);
    }
    // The token is part of the registration data, so a changed one makes ShouldRegisterUser true
    // even within the throttle.
    Invalidate();
}

void SocialManager::FireAndForgetUnregisterDevice(const std::string& token) {
    if (!token.empty()) {
        Send(UNREGISTER_DEVICE_URL, {"devicetoken", token});
    }
}

void SocialManager::UnregisterDevice(Callback<bool> completionHandler) {
    // Captures by reference, which is fine because it runs only inside this call. After the
    // request is sent the callback travels in the cookie instead.
    const auto answer = [&](bool outcome) {
        if (completionHandler) {
            completionHandler(outcome);
        }
    };
    QuexDebug::Log("Unregistering for push notification");
    // Only a successful registration reply sets this flag, so there is something to unregister. It
    // is cleared below when the request goes out, and a second call in the meantime is refused.
    if (!_canUnregisterDevice) {
        LogError("SocialManager.UnregisterDevice: Can't unregister before register.");
        answer(false);
        return;
    }
    if (!PreferencesSave::remoteNotificationsEnabled()) {
        LogError("SocialManager.UnregisterDevice: Already unregistered");
        answer(false);
        return;
    }
    const std::string token = RemoteNotificationControl::GetDeviceToken();
    if (token.empty()) {
        answer(false);
        return;
    }
    _requestInvolvingDevicetokenInProgress = true;
    _canUnregisterDevice = false;
    Send(UNREGISTER_DEVICE_URL, {"devicetoken", token}, completionHandler,
         {this, &SocialManager::WWWUnregisterDeviceCompleted});
}

void SocialManager::WWWUnregisterDeviceCompleted(WWWRequestResult result, const std::optional<std::string>& /*output*/,
                                                 const std::any& cookie) {
    const bool outcome = result == Result::Success;
    // Push is switched off on the device only after the backend has confirmed. If the request
    // fails, notifications and the stored registration data stay as they are.
    if (outcome) {
        RemoteNotificationControl::Disable();
        Preferences::SetText(LAST_REGISTRATION_DATA_KEY, "");
    }
    CallCookie(cookie, outcome);
}

void SocialManager::UpdateRemoteNotificationControl(bool newValue) {
    if (!PreferencesSave::remoteNotificationsEnabled() || newValue) {
        // The mark stays until a registration reply clears it: enabling brings a token, the token
        // leads to Invalidate, and that registers.
        _requestInvolvingDevicetokenInProgress = true;
        EnableRemoteNotifications();
        return;
    }
    if (_canUnregisterDevice) {
        // The mark is lifted on every way out, because UnregisterDevice answers its callback with
        // false when it refuses as well as after the backend's reply.
        UnregisterDevice({this, [this](bool) { _requestInvolvingDevicetokenInProgress = false; }});
    }
}

}  // namespace zemlin
