/*
 * Keeps the player's tournament up to date with a chain of coroutines over the saved record.
 * `Fetch` learns the latest tournament's id for the country, and `RefreshProcess` gathers the
 * players to list, requests the tournament's data, sends a waiting score and asks for ranks. The
 * two call each other. `_isRefreshingTournament` is held from the start of the chain until
 * `CompleteRefreshProcess`, so each way out of the chain must pass through that method or later
 * refreshes would wait for ever.
 */
#include "meta/tournaments/client/Manager.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "data/countries/CountryManager.h"
#include "data/score/ScoreMultiplierInfo.h"
#include "data/settings/OnlineSettings.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/random/TRandom.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "meta/tournaments/ManagerData.h"
#include "meta/tournaments/PlayerIdsData.h"
#include "meta/tournaments/RanksData.h"
#include "meta/tournaments/client/Constants.h"
#include "meta/tournaments/client/TopRunWire.h"
#include "meta/tournaments/client/Tournament.h"
#include "net/http/RequestExtensions.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/TopRunSave.h"
#include "social/SocialManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin::TopRun {
namespace {

const Info::OnlineSettings& Settings() {
    return Info::OnlineSettings::instance();
}

std::int64_t UnixNow() {
    return TimeUtility::ToUnixTime(CDateTime::UtcNow());
}

// The minimum instant stands for a time that was never set.
bool IsSet(DateTime instant) {
    return instant > DateTime::Min();
}

}  // namespace

Manager::Manager() {
    for (auto entry = TopRunSave::playerIdsData()->players.begin(); entry != TopRunSave::playerIdsData()->players.end();
         ++entry) {
        // Saved entries that have an expiry keep it; the others get one drawn for each.
        if (!entry.value().expiry) {
            entry.value().expiry = GetRandomisedPlayerIdExpiry();
        }
    }
    InitializeCurrentTournamentPlayers();
    AppRefreshHandler::hasRefreshed.Add(this, &Manager::OnAppRefreshed);
}

void Manager::LogError(std::string_view message) {
    QuexDebug::LogError("[TopRun.Manager] " + std::string(message));
}

// Gives the save's own object, so writing through the reference changes the saved record.
// `ClearSavedData` puts another object in its place, so call this again after a wait instead of
// keeping the reference.
ManagerData& Manager::Data() {
    return *TopRunSave::managerData();
}

Shared<TournamentData> Manager::CurrentRecord() {
    return Data().currentTournament;
}

std::string Manager::country() {
    ManagerData& data = Data();
    // The device's country is written into the save at the first question, so a later change of
    // the device's region does not move the player. `Fetch` still checks for an empty code.
    if (data.country.empty()) {
        data.country = CountryManager::instance().GetDefaultCountryCodeFromDevice();
    }
    return data.country;
}

void Manager::SetCountry(const std::string& value) {
    ManagerData& data = Data();
    if (data.country == value) {
        return;
    }
    data.country = value;
    // The next refresh works out when the new country's tournament may be entered.
    data.nextTournamentTime.reset();
}

int Manager::multiplier() const {
    return ScoreMultiplierInfo::rawMultiplier();
}

int Manager::highScore() const {
    return PlayerSave::highScore();
}

bool Manager::canSubmitScore() const {
    const Shared<TournamentData> record = CurrentRecord();
    const DateTime now = CDateTime::UtcNow();
    if (!record || record->closed || now >= record->endTime) {
        return false;
    }
    // A player who changes country mid-week counts in the new one only once the old tournament is over.
    const ManagerData& data = Data();
    // After a score sent for DK, a record for SE is refused until that DK tournament's end has
    // passed, while another score for DK is accepted at once.
    return !data.lastSubmittedScoreCountry || *data.lastSubmittedScoreCountry == record->country ||
           data.lastSubmittedScoreEndTime <= now;
}

// Tells that an id is known, not that the tournament's data has arrived; `tournament` may still
// give none.
bool Manager::hasFetchedTournament() const {
    const Shared<TournamentData> record = CurrentRecord();
    return record && !record->id.empty();
}

int Manager::score() const {
    const Shared<TournamentData> record = CurrentRecord();
    if (!record) {
        return 0;
    }
    // A waiting score goes before the submitted one: 1200 waiting and 900 submitted give 1200, and
    // with nothing waiting the result is 900. A negative number is given as 0.
    return std::max(0, record->unsubmittedScore > 0 ? record->unsubmittedScore : record->submittedScore);
}

// A time worked out for a change of country goes before the record's own next start. Without a
// record the minimum makes a fetch due at once; with a record whose next start is unknown, the
// maximum puts it off indefinitely.
DateTime Manager::nextTournamentFetchTime() const {
    const ManagerData& data = Data();
    if (data.nextTournamentTime && IsSet(*data.nextTournamentTime)) {
        return *data.nextTournamentTime;
    }
    if (!data.currentTournament) {
        return DateTime::Min();
    }
    return IsSet(data.currentTournament->nextStartTime) ? data.currentTournament->nextStartTime : DateTime::Max();
}

Shared<ITournament> Manager::tournament() const {
    return _tournament;
}

Shared<IPlayer> Manager::GetPlayerByPublicKey(const std::string& publicKey) const {
    const auto found = _currentTournamentPlayers.find(publicKey);
    return found == _currentTournamentPlayers.end() ? nullptr : Shared<IPlayer>(found->second);
}

// Replaces the saved objects only. The tournament and players that a live client holds in memory
// are not touched.
void Manager::ClearSavedData() {
    TopRunSave::SetManagerData(MakeShared<ManagerData>());
    TopRunSave::SetPlayerIdsData(MakeShared<PlayerIdsData>());
    TopRunSave::SetRanksData(MakeShared<RanksData>());
}

DateTime Manager::GetRandomisedPlayerIdExpiry() {
    const int least = Settings().GetValue(Constants::FACEBOOK_FRIEND_PUBLIC_KEY_EXPIRY_MIN,
                                          Constants::DEFAULT_FACEBOOK_FRIEND_PUBLIC_KEY_EXPIRY_MIN);
    const int most = Settings().GetValue(Constants::FACEBOOK_FRIEND_PUBLIC_KEY_EXPIRY_MAX,
                                         Constants::DEFAULT_FACEBOOK_FRIEND_PUBLIC_KEY_EXPIRY_MAX);
    // Raising the upper bound to the lower one keeps the range valid when the settings contradict
    // each other: 86400 and 3600 give 86400 for both.
    return CDateTime::UtcNow() + Duration::Seconds(TRandom::Range(least, std::max(least, most)));
}

void Manager::OnAppRefreshed(RefreshType flags) {
    if (AppRefreshHandler::HasFlag(flags, RefreshType::Data)) {
        InitializeCurrentTournamentPlayers();
    }
}

// A refresh that failed ends in this event too, with `didChange` false, so listeners cannot take
// it as proof of new data.
void Manager::RaiseTournamentChanged(bool didChange) {
    tournamentChanged.Raise(*this, {.tournamentDidChange = didChange, .tournamentWasUpdated = true});
}

void Manager::RefreshTournament() {
    CoroutineUtil::StartCoroutine(RefreshRoutine());
}

Routine Manager::RefreshRoutine() {
    // One refresh is already waiting and will start after this call, so it serves this caller too.
    if (_isRefreshPending) {
        co_return;
    }
    if (_isRefreshingTournament) {
        _isRefreshPending = true;
        while (_isRefreshingTournament) {
            co_await NextFrame();
        }
        _isRefreshPending = false;
    }
    // Set before the first wait, so that a call made in the meantime finds the refresh running.
    _isRefreshingTournament = true;
    _refetchedUnknownTournament = false;
    co_await RefreshProcess();
}

void Manager::FetchNextTournament() {
    // Unlike `RefreshTournament`, a call during a refresh is dropped and does not wait for its
    // turn.
    if (_isRefreshingTournament) {
        return;
    }
    _isRefreshingTournament = true;
    _refetchedUnknownTournament = false;
    CoroutineUtil::StartCoroutine(Fetch());
}

// Checked between the steps of a refresh, so a pause holds back the next step but does not stop a
// request already under way.
Routine Manager::WaitWhilePaused() {
    while (_pauseRefreshing) {
        co_await NextFrame();
    }
}

void Manager::CompleteRefreshProcess(bool tournamentDidChange) {
    // Cleared before the event, so that a listener can start the next refresh from its handler.
    _isRefreshingTournament = false;
    RaiseTournamentChanged(tournamentDidChange);
}

Routine Manager::Fetch() {
    // Copied before the wait: the request and the new record then name the same country even if
    // the player changes it in the meantime.
    const std::string chosen = country();
    if (chosen.empty()) {
        LogError("FetchNextTournament: Country must be set first");
        CompleteRefreshProcess(false);
        co_return;
    }
    const Shared<IRequest> request = CreateRequest(
        "GET", fmt::format("{0}?Country={1}", MakeApiURL(Constants::API_GET_LATEST_TOURNAMENT_ID_BY_COUNTRY),
                           EscapeDataString(chosen)));
    if (request) {
        co_await SendAsync(request);
    }
    const std::optional<Value> reply = request ? AcceptReply(*request) : std::nullopt;
    const std::optional<std::string> id = reply ? ReadIdentifier(*reply, "TournamentId") : std::nullopt;
    // The id that was last answered with a 404 is refused. Otherwise it would be stored again and
    // lead to the same 404.
    if (!id || id->empty() || *id == _notFoundTournamentId) {
        LogError("FetchNextTournament: Request failed or bad response, status: " +
                 (request ? request->statusMessage() : std::string("no address")));
        CompleteRefreshProcess(false);
        co_return;
    }
    ManagerData& data = Data();
    // With the same id the record stays, and with it the scores and times it holds.
    if (!data.currentTournament || data.currentTournament->id != *id) {
        data.nextTournamentTime.reset();
        // A tournament without a score does not replace the previous one. `AdoptTournament` later
        // reads the kept record's rank and country; its lists of participants are dropped from the
        // save.
        if (const Shared<TournamentData> old = data.currentTournament;
            old && (old->submittedScore > 0 || old->unsubmittedScore > 0)) {
            old->participants.reset();
            old->scoreMatchedParticipants.reset();
            data.previousTournament = old;
        }
        auto fresh = MakeShared<TournamentData>();
        fresh->id = *id;
        fresh->country = chosen;
        data.currentTournament = fresh;
        _currentTournamentPlayers.clear();
        // Remembered across the call below, where `RefreshProcess` takes it up to tell listeners
        // that the tournament is another one.
        _fetchingNewTournament = true;
    }
    co_await RefreshProcess();
}

Routine Manager::RefreshProcess() {
    if (!hasFetchedTournament()) {
        co_await WaitWhilePaused();
        // `Fetch` goes on to `RefreshProcess` itself when it gets an id and completes the refresh
        // when it does not, so nothing is left to do here.
        co_await Fetch();
        co_return;
    }
    // The friends decide whom to list, so the friends' merge must have ended, however it went.
    for (Ref<SocialManager> social = SocialManager::instance(); social && !social->consolidatedFriendsCompleted();
         social = SocialManager::instance()) {
        // The loop asks for the instance again after each frame, and ends as well when there is
        // none.
        co_await NextFrame();
    }
    // Read and cleared in one step, so that the change is not reported again by a later refresh.
    const bool tournamentDidChange = std::exchange(_fetchingNewTournament, false);

    co_await WaitWhilePaused();
    // These two run side by side, and both must end before the players are matched by score.
    co_await CoroutineUtil::WaitForAllCoroutine({CoroutineUtil::StartCoroutine(RequestPlayersByFacebookIds()),
                                                 CoroutineUtil::StartCoroutine(RequestFindMatchedPlayers())});
    co_await WaitWhilePaused();
    co_await RequestFindMatchedPlayersByCurrentScore();
    co_await WaitWhilePaused();
    PurgeSelfFromParticipants();
    PurgeUnneededIds();
    // Comes after the lists are gathered and purged, since it sends the key of each player listed
    // at that moment.
    co_await RequestTournamentData();

    co_await WaitWhilePaused();
    if (!_tournamentFound) {
        _isRefreshPending = false;
        // Once: a service that keeps naming tournaments it does not know would otherwise be asked for ever.
        if (std::exchange(_refetchedUnknownTournament, true)) {
            CompleteRefreshProcess(false);
            co_return;
        }
        // Suppose the stored id A got a 404. If the service now names B, the chain runs once more
        // with B, and a 404 for B ends it above. If it names A again, `Fetch` itself ends the
        // refresh.
        co_await Fetch();
        co_return;
    }
    // Reached also when the data request was skipped or failed in another way, since a 404 alone
    // clears `_tournamentFound`.
    _notFoundTournamentId.clear();
    GetMissingFacebookInfo();
    if (const int pending = PropagateUnsubmittedScore(); pending > 0) {
        // Not awaited, so the refresh may complete while the score is still being sent.
        CoroutineUtil::StartCoroutine(RequestSubmitScoreCoroutine(pending, false, true));
    }
    co_await CoroutineUtil::WaitForAllCoroutine({CoroutineUtil::StartCoroutine(RequestRanksForPlayers()),
                                                 CoroutineUtil::StartCoroutine(RequestNextTournamentFetchTime())});
    CompleteRefreshProcess(tournamentDidChange);
}

Routine Manager::RequestTournamentData() {
    // Assumed until a 404 says otherwise, so that a skipped request is not taken for an unknown
    // tournament.
    _tournamentFound = true;
    const Shared<TournamentData> record = CurrentRecord();
    if (!record) {
        co_return;
    }
    // A copy, because the record may be replaced during the request, and a 404 must be noted for
    // the id that was asked about.
    const std::string id = record->id;
    const std::int64_t now = UnixNow();
    std::vector<std::string> keys;
    for (const auto& [key, player] : _currentTournamentPlayers) {
        keys.push_back(key);
    }
    if (!TournamentUpdateIsDue(id, keys, now)) {
        co_return;
    }
    // Noted before sending, so with this tournament already loaded a failed request also waits for
    // the interval, unless a player joins the list.
    _lastTournamentUpdate = now;
    _lastTournamentUpdateParticipantsPublicKeys = keys;

    const Shared<IRequest> request = CreateRequest("POST", MakeApiURL(Constants::API_GET_TOURNAMENT_BY_ID));
    if (!request) {
        LogError("GetTournamentData: Request failed or bad response, status: no address");
        co_return;
    }
    co_await SendAsync(WithBody(
        request, ValueMap{{"TournamentId", id}, {"ParticipantsPublicKeys", ValueList(keys.begin(), keys.end())}}));
    const std::string status = "GetTournamentData: Request failed or bad response, status: " + request->statusMessage();
    if (StatusOf(*request) == 404) {
        LogError(status);
        _tournamentFound = false;
        _notFoundTournamentId = id;
        co_return;
    }
    const std::optional<Value> reply = AcceptReply(*request);
    // Read again after the wait, since the save may have been cleared. The reply is then dropped.
    const Shared<TournamentData> current = CurrentRecord();
    if (!reply || !current) {
        LogError(status);
        co_return;
    }
    Shared<Tournament> tournament;
    try {
        // A reply that cannot be read as a tournament throws here, and the tournament loaded
        // earlier stays in use.
        tournament = MakeShared<Tournament>(*reply, GetClientTimeOffset(*request), current->country, *this);
    } catch (const std::exception& error) {
        LogError(std::string("GetTournamentData: Error creating tournament object from received data: ") +
                 error.what());
        LogError(status);
        co_return;
    }
    AdoptTournament(tournament, *current);
}

// The same tournament is asked for again once its interval has passed, or at once when someone joined the list.
bool Manager::TournamentUpdateIsDue(const std::string& id, const std::vector<std::string>& keys, std::int64_t now) {
    // Nothing is loaded for this id yet, so neither the interval nor the list of players matters.
    if (!_tournament || _tournament->id() != id) {
        return true;
    }
    const bool resultIsDue = _tournament->isFinished() && !_tournament->hasResult();
    const int interval = resultIsDue
                             ? Settings().GetValue(Constants::REFRESH_INTERVAL_WHEN_RESULT_IS_DUE,
                                                   Constants::DEFAULT_REFRESH_INTERVAL_WHEN_RESULT_IS_DUE)
                             : Settings().GetValue(Constants::REFRESH_INTERVAL, Constants::DEFAULT_REFRESH_INTERVAL);
    if (now < _lastTournamentUpdate) {
        // Without this the difference below would stay negative until the clock caught up, and the
        // interval would never pass. From zero it is far beyond the interval, so the request is
        // due now.
        _lastTournamentUpdate = 0;  // The clock went back.
    }
    // At an interval of 300 seconds, a request is due after 301 seconds, not yet after 300.
    if (now - _lastTournamentUpdate > interval) {
        return true;
    }
    if (!_lastTournamentUpdateParticipantsPublicKeys) {
        return false;
    }
    const std::vector<std::string>& last = *_lastTournamentUpdateParticipantsPublicKeys;
    // Additions count, removals do not: after a request for a and b, a list of a alone is not due,
    // but a and c is.
    return std::any_of(keys.begin(), keys.end(),
                       [&](const std::string& key) { return std::find(last.begin(), last.end(), key) == last.end(); });
}

void Manager::AdoptTournament(const Shared<Tournament>& tournament, TournamentData& current) {
    _tournament = tournament;
    current.startTime = tournament->startTimeUTC();
    current.endTime = tournament->endTimeUTC();
    current.nextStartTime = tournament->nextTournamentTimeUTC();
    current.sequenceId = tournament->sequenceId();
    if (tournament->hasResult()) {
        // From here on `canSubmitScore` refuses, even if the device's clock has not reached the
        // end.
        current.closed = true;
        if (score() > 0) {
            // Kept in the record, so that it is still there when `Fetch` makes this the previous
            // tournament.
            current.rank = tournament->GetRankForScore(score());
        }
    }
    const Shared<TournamentData> previous = Data().previousTournament;
    // Wide, since the service and the saved record may give any 32-bit number.
    if (previous && previous->rank >= 0 && !previous->country.empty() &&
        static_cast<std::int64_t>(previous->sequenceId) + 1 == tournament->sequenceId()) {
        // The rank is shown for the very next tournament only: a previous one with sequence 41
        // gives a rank during 42 and none during 43.
        _rank = MakeShared<Rank>(previous->country, previous->rank);
    } else {
        _rank = nullptr;
    }
    ScoreListedPlayers();
}

Routine Manager::RequestNextTournamentFetchTime() {
    ManagerData& data = Data();
    const Shared<TournamentData> record = data.currentTournament;
    // A time once found is kept until `SetCountry` or a newly fetched tournament clears it.
    if (data.nextTournamentTime || !record) {
        co_return;
    }
    const std::string chosen = country();
    // With no change of country, the record's own next start decides in `nextTournamentFetchTime`.
    if (chosen == record->country) {
        co_return;
    }
    // Without a submitted score nothing ties the player to the old country's tournament, so the
    // new one may be fetched now.
    if (record->submittedScore <= 0) {
        data.nextTournamentTime = CDateTime::UtcNow();
        co_return;
    }
    if (!data.localPlayerPrivateKey) {
        co_return;
    }
    const Shared<IRequest> request = CreateRequest(
        "GET", fmt::format("{0}?PrivateKey={1}&ToCountry={2}", MakeApiURL(Constants::API_GET_COUNTRY_CHANGE_DATE),
                           EscapeDataString(*data.localPlayerPrivateKey), EscapeDataString(chosen)));
    if (request) {
        co_await SendAsync(request);
    }
    const std::optional<Value> reply = request ? AcceptReply(*request) : std::nullopt;
    const std::optional<DateTime> changeDate = reply ? ReadDateTime(*reply, "ChangeDateUtc") : std::nullopt;
    // The time stays unset on failure, so the next refresh asks again.
    if (!changeDate) {
        LogError("GetNextTournamentFetchTime: Request failed or bad response, status: " +
                 (request ? request->statusMessage() : std::string("no address")));
        co_return;
    }
    // The record is looked up again, because the reference taken before the request may be out of
    // date. The service's date is shifted by the client's time offset before it is stored.
    Data().nextTournamentTime = *changeDate + GetClientTimeOffset(*request);
}

}  // namespace zemlin::TopRun
