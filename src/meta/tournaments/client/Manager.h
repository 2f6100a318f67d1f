#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/client/Player.h"
#include "save/refresh/AppRefreshHandler.h"

namespace zemlin {

struct ManagerData;
struct TournamentData;
class Rank;
class IRequest;

namespace TopRun {

class Tournament;

/// The tournament client. Its saved records are read anew at every use, so a save replaced underneath it shows at
/// once. Refresh processes, fetches and score submissions take turns through one lock; everything happens in routines
/// on the shared runner, on the main thread.
class Manager : public Object, public IManager, public ITournamentPlayerManager {
public:
    enum class FacebookLoginResult { Success = 0, Failed = 1, NotFound = 2 };

    Manager();

    std::string country() override;
    void SetCountry(const std::string& value) override;
    int multiplier() const override;
    int highScore() const override;
    bool canSubmitScore() const override;
    bool isRefreshing() const override { return _isRefreshingTournament || _isRefreshPending; }
    bool pauseRefreshing() const override { return _pauseRefreshing; }
    void SetPauseRefreshing(bool paused) override { _pauseRefreshing = paused; }
    bool hasFetchedTournament() const override;
    int score() const override;
    Shared<IRank> rank() const override { return _rank; }
    DateTime nextTournamentFetchTime() const override;
    Shared<ITournament> tournament() const override;

    Shared<IRank> GetPlayerRank(const std::string& playerId) const override;
    void FetchNextTournament() override;
    void RefreshTournament() override;
    void SubmitScore(int score, DateTime runStart) override;

    Shared<IPlayer> GetPlayerByPublicKey(const std::string& publicKey) const override;

    /// Replaces the saved records with empty ones. The manager's own fields stay.
    static void ClearSavedData();
    /// Now, plus a whole number of seconds between the two expiry settings.
    static DateTime GetRandomisedPlayerIdExpiry();

    Routine RequestSubmitScoreCoroutine(int score, bool isRetry, bool previouslySavedScore);
    /// The score that the current record should now send, after moving a held score into it where it belongs.
    int PropagateUnsubmittedScore();

    Routine RefreshKeysIfNecessary();
    void InitializeCurrentTournamentPlayers();
    Routine RequestPlayersByFacebookIds();
    Routine RequestFindMatchedPlayers();
    Routine RequestFindMatchedPlayersByCurrentScore();
    void PurgeSelfFromParticipants();
    void PurgeUnneededIds();
    Routine RequestRanksForPlayers();
    void GetMissingFacebookInfo();

private:
    using ParticipantSelector = std::function<std::optional<std::vector<std::string>>&(TournamentData&)>;
    using TimestampSetter = std::function<void(TournamentData&, std::optional<DateTime>)>;

    static void LogError(std::string_view message);
    static ManagerData& Data();
    static Shared<TournamentData> CurrentRecord();

    Routine RefreshRoutine();
    Routine Fetch();
    Routine RefreshProcess();
    void CompleteRefreshProcess(bool tournamentDidChange);
    Routine WaitWhilePaused();
    Routine RequestTournamentData();
    bool TournamentUpdateIsDue(const std::string& id, const std::vector<std::string>& keys, std::int64_t now);
    void AdoptTournament(const Shared<Tournament>& tournament, TournamentData& current);
    Routine RequestNextTournamentFetchTime();
    void RaiseTournamentChanged(bool didChange);

    void OnAppRefreshed(RefreshType flags);

    // Keys and friends.
    Routine LoginOrCreatePlayer();
    Routine LoginOrRegisterFacebook();
    Routine FacebookLogin();
    Routine CreatePlayer();
    Routine FacebookRegister();
    void ClearKeys();
    /// Rebuilding the list: the strangers and challengers that the current record keeps.
    void AddSavedParticipants();
    /// Each listed player's high score in the tournament held, 0 without one.
    void ScoreListedPlayers();
    bool HandleFindMatchedPlayersResponse(const IRequest& request, const ParticipantSelector& select,
                                          const TimestampSetter& setTimestamp);
    std::vector<std::string> GetFacebookFriendsToRequestPublicKeysFor();
    std::optional<std::string> FindFacebookIdFromPublicKey(const std::string& publicKey) const;
    void MarkConsolidatedFriends();
    /// One after another, each waiting while refreshing is paused.
    Routine DownloadMissingPictures(std::vector<Shared<Player>> players);
    Routine DownloadFacebookImage(Shared<Player> player);

    OrderedMap<std::string, Shared<Player>> _currentTournamentPlayers;
    mutable std::vector<Shared<Rank>> _currentTournamentRanks;  ///< Built on demand by the rank lookup.
    bool _isRefreshingTournament = false;
    bool _isRefreshPending = false;
    bool _fetchingNewTournament = false;
    bool _pauseRefreshing = false;
    std::int64_t _lastTournamentUpdate = 0;  ///< Unix seconds.
    std::optional<std::vector<std::string>> _lastTournamentUpdateParticipantsPublicKeys;
    std::int64_t _lastFriendsUpdate = 0;  ///< Unix seconds.
    Shared<Tournament> _tournament;
    Shared<IRank> _rank;

    // What the last routines found, since routines answer nothing.
    bool _tournamentFound = true;
    FacebookLoginResult _loginResult = FacebookLoginResult::Failed;
    /// The id that the service last said it does not know, so that a fetch which brings it again ends the chain.
    std::string _notFoundTournamentId;
    /// This refresh has already fetched anew because the service did not know the tournament.
    bool _refetchedUnknownTournament = false;
};

}  // namespace TopRun
}  // namespace zemlin
