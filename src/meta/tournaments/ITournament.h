#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IPlayer;

/// One week's tournament of one country.
// TODO(tournaments): times, ranks and players
class ITournament {
public:
    virtual ~ITournament() = default;

    virtual std::string country() const = 0;
    /// When the tournament closes, in UTC.
    virtual DateTime officialEndTimeUTC() const = 0;
    virtual bool isFinished() const = 0;
    /// A finished tournament whose result the server has given.
    virtual bool hasResult() const = 0;
    /// The division that a score earns, or -1 for none.
    virtual int GetRankForScore(int score) const = 0;
    /// The week's number in the tournament's sequence.
    virtual int sequenceId() const = 0;
    virtual int rankCount() const = 0;
    virtual std::vector<Shared<IPlayer>> GetPlayersForRank(int rank) const = 0;
};

}  // namespace zemlin
