#pragma once

#include <vector>

#include "engine/reflect/Value.h"
#include "engine/runtime/time/Duration.h"
#include "meta/tournaments/ITournament.h"

namespace zemlin::TopRun {

class ITournamentPlayerManager;

/// A tournament as one reply of the service told it. It never changes: the next reply makes another one.
class Tournament : public ITournament {
public:
    struct Rank {
        int numberOfPlayers = 0;
        int bestScore = 0;
    };
    struct Participant {
        std::string publicKey;
        int highScore = 0;
    };

    /// Throws `FormatError` for a reply that lacks a required field. Instants are shifted by `clientTimeOffset`.
    Tournament(const Value& reply, Duration clientTimeOffset, std::string country,
               const ITournamentPlayerManager& playerManager);

    const std::string& id() const override { return _id; }
    int sequenceId() const override { return _sequenceId; }
    bool isFinished() const override;
    bool hasResult() const override { return _hasResult; }
    const std::string& country() const override { return _country; }
    DateTime startTimeUTC() const override { return _startTimeUTC; }
    DateTime officialEndTimeUTC() const override { return _endTimeUTC; }
    DateTime endTimeUTC() const override { return _endTimeUTC; }
    DateTime nextTournamentTimeUTC() const override { return _nextTournamentTimeUTC; }
    int rankCount() const override { return static_cast<int>(_ranks.size()); }
    int GetRankForScore(int score) const override;
    std::vector<Shared<IPlayer>> GetPlayers() const override;
    std::vector<Shared<IPlayer>> GetPlayersForRank(int rank) const override;
    int GetBestScoreForRank(int rank) const override { return _ranks.at(rank).bestScore; }
    int GetNumberOfPlayersForRank(int rank) const override { return _ranks.at(rank).numberOfPlayers; }
    int GetNumberOfPlayersForTournament() const override { return _totalNumberOfPlayers; }

    /// 0 for a key that the reply did not list.
    int FindParticipantScoreByPublicKey(const std::string& publicKey) const;

private:
    std::string _id;
    int _sequenceId = 0;
    std::string _country;
    bool _hasResult = false;
    DateTime _startTimeUTC;
    DateTime _endTimeUTC;
    DateTime _nextTournamentTimeUTC;
    std::vector<Rank> _ranks;                ///< The top division first.
    std::vector<Participant> _participants;  ///< The best first.
    int _totalNumberOfPlayers = 0;
    const ITournamentPlayerManager* _tournamentPlayerManager;  ///< Lives as long as the game.
};

}  // namespace zemlin::TopRun
