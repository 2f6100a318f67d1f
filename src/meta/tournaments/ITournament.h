#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IPlayer;

/// One week's tournament of one country, as the service last told it. Divisions, which the screens call ranks, count
/// from 0, the top one. Instants are UTC on the device's clock.
class ITournament {
public:
    virtual ~ITournament() = default;

    virtual const std::string& id() const = 0;
    /// The week's number in its country's sequence: consecutive tournaments differ by 1.
    virtual int sequenceId() const = 0;
    /// The result is final, or the end has passed.
    virtual bool isFinished() const = 0;
    /// The service has settled the standings after the end.
    virtual bool hasResult() const = 0;
    virtual const std::string& country() const = 0;
    virtual DateTime startTimeUTC() const = 0;
    /// The same instant as `endTimeUTC`.
    virtual DateTime officialEndTimeUTC() const = 0;
    virtual DateTime endTimeUTC() const = 0;
    virtual DateTime nextTournamentTimeUTC() const = 0;
    virtual int rankCount() const = 0;
    /// A score equal to a division's best score counts into the division above it.
    virtual int GetRankForScore(int score) const = 0;
    /// The listed players, best first.
    virtual std::vector<Shared<IPlayer>> GetPlayers() const = 0;
    virtual std::vector<Shared<IPlayer>> GetPlayersForRank(int rank) const = 0;
    /// `rank` must be a valid division.
    virtual int GetBestScoreForRank(int rank) const = 0;
    virtual int GetNumberOfPlayersForRank(int rank) const = 0;
    virtual int GetNumberOfPlayersForTournament() const = 0;
};

}  // namespace zemlin
