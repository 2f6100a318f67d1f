#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IRank;
class ITournament;

/// The tournament client.
// TODO(tournaments): refreshing and scores
class IManager {
public:
    virtual ~IManager() = default;

    /// The player's choice. Without one, the device's country becomes it.
    virtual std::string country() = 0;
    /// None until one has been fetched.
    virtual Shared<ITournament> tournament() const = 0;
    /// Asks the server for the current tournament.
    virtual void RefreshTournament() = 0;
    /// While set, no refresh is started: a run is on.
    virtual void SetPauseRefreshing(bool paused) = 0;
    /// Enters a run's final score, with the run's start in UTC.
    virtual void SubmitScore(int score, DateTime runStart) = 0;

    /// When the current tournament changed.
    Event<> onTournamentChanged;
    /// The player's best score in the current tournament, sent or not.
    virtual int score() const = 0;
    /// The player's own division; none outside a tournament.
    virtual Shared<IRank> rank() const = 0;
    /// The division of a listed player, by their social-network id; none for a player not listed.
    virtual Shared<IRank> GetPlayerRank(const std::string& playerId) const = 0;
};

}  // namespace zemlin
