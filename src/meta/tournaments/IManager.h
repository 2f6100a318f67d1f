#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "meta/tournaments/TopRunEventArgs.h"

namespace zemlin {

class IRank;
class ITournament;

/// The tournament client: the weekly tournament of the player's country, the players listed beside the player, and
/// the player's scores in it. It never runs on a timer of its own: callers ask it to refresh or fetch, and it answers
/// through `tournamentChanged`. Main thread only.
class IManager {
public:
    virtual ~IManager() = default;

    /// The player's choice. Without one, the device's country becomes it. Setting it fetches nothing.
    virtual std::string country() = 0;
    virtual void SetCountry(const std::string& value) = 0;
    /// The player's current score multiplier.
    virtual int multiplier() const = 0;
    /// The player's all-time high score.
    virtual int highScore() const = 0;
    /// Whether a score now would count in the current tournament.
    virtual bool canSubmitScore() const = 0;
    /// A refresh, a fetch or a submission runs, or a refresh waits for its turn.
    virtual bool isRefreshing() const = 0;
    virtual bool pauseRefreshing() const = 0;
    /// While set, refreshes stop at their next step: a run is on.
    virtual void SetPauseRefreshing(bool paused) = 0;
    virtual bool hasFetchedTournament() const = 0;
    /// The player's best score in the current tournament, sent or not.
    virtual int score() const = 0;
    /// The player's division in the previous tournament; none when that was not the week before.
    virtual Shared<IRank> rank() const = 0;
    /// When the country's next tournament should be fetched.
    virtual DateTime nextTournamentFetchTime() const = 0;
    /// None until one has been received since start-up.
    virtual Shared<ITournament> tournament() const = 0;

    /// Raised with the manager as sender.
    Event<const IManager&, const TournamentChangedEventArgs&> tournamentChanged;
    Event<const IManager&, const PlayerInfoChangedEventArgs&> playerInfoChanged;

    /// The division of a listed player, by their social-network id; none for a player not known.
    virtual Shared<IRank> GetPlayerRank(const std::string& playerId) const = 0;
    /// Asks for the country's latest tournament now. Ignored while the client is busy.
    virtual void FetchNextTournament() = 0;
    /// Refreshes the current tournament. Requests made while one runs give exactly one more.
    virtual void RefreshTournament() = 0;
    /// Enters a run's final score. The run's start is not used.
    virtual void SubmitScore(int score, DateTime runStart) = 0;
};

}  // namespace zemlin
