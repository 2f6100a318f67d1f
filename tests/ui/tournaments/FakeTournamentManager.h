/*
 * Stands in for the tournament manager with a fixed tournament built from plain lists of scores.
 * The constructor writes the data as a reply of nested values and has the real Tournament class
 * read it, so the tests work on a tournament parsed by the game's own code. The participants are
 * kept here by public key, and the tournament gets this object as its player manager to look them
 * up. Fetching, refreshing and submitting do nothing, so the tournament stays as it was built.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/Value.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/client/Player.h"
#include "meta/tournaments/client/Tournament.h"

namespace zemlin {

/// A week's tournament in Denmark of given divisions and participants, and the player's score in it. With a result,
/// the week is over and its standings are final.
class FakeTournamentManager : public IManager, public TopRun::ITournamentPlayerManager {
public:
    // The players are stored before the tournament is made, so that GetPlayerByPublicKey can
    // already answer while the tournament is being built with *this.
    FakeTournamentManager(const std::vector<int>& bestScores, const std::vector<int>& participants, int ownScore,
                          bool withResult = false)
        : _score(ownScore) {
        ValueList divisions;
        for (const int best : bestScores) {
            divisions.push_back(ValueMap{{"BestScore", best}, {"NumberOfPlayers", 1}});
        }
        ValueList listed;
        for (const int score : participants) {
            // The score serves as the key: 700 is listed under "700". Scores must differ within
            // one manager, as two equal ones would share a key and the later player would replace
            // the earlier in the map.
            const std::string key = std::to_string(score);
            listed.push_back(ValueMap{{"PublicKey", key}, {"HighScore", score}});
            auto player = MakeShared<TopRun::Player>(key);
            player->SetScore(score);
            _players[key] = player;
        }
        ValueMap reply{{"TournamentId", "DK-1"},
                       {"SequenceId", 1},
                       {"CurrentTournamentStartDateUtc", "2026-06-15T00:00:00Z"},
                       {"CurrentTournamentEndDateUtc", "2026-06-22T00:00:00Z"},
                       {"NextTournamentStartDateUtc", "2026-06-22T00:00:00Z"},
                       {"TournamentDivisions", divisions},
                       {"TournamentParticipants", listed}};
        // The calculation date is the week's end. Without it the reply holds no sign that
        // standings were worked out.
        if (withResult) {
            reply.Set("LatestCalculationDateUtc", "2026-06-22T00:00:00Z");
        }
        _tournament = MakeShared<TopRun::Tournament>(Value(reply), Duration(), "DK", *this);
    }

    // Gives null for an unlisted key. Participant below is stricter and throws std::out_of_range
    // for a score that isn't listed.
    Shared<IPlayer> GetPlayerByPublicKey(const std::string& key) const override {
        const auto found = _players.find(key);
        return found == _players.end() ? nullptr : Shared<IPlayer>(found->second);
    }
    /// The listed player of that score.
    Shared<TopRun::Player> Participant(int score) const { return _players.at(std::to_string(score)); }
    std::string country() override { return "DK"; }
    void SetCountry(const std::string&) override {}
    int multiplier() const override { return 1; }
    int highScore() const override { return _score; }
    bool canSubmitScore() const override { return true; }
    bool isRefreshing() const override { return false; }
    bool pauseRefreshing() const override { return false; }
    void SetPauseRefreshing(bool) override {}
    bool hasFetchedTournament() const override { return true; }
    int score() const override { return _score; }
    Shared<IRank> rank() const override { return nullptr; }
    // The latest possible time, so that the next fetch doesn't fall due during a test.
    DateTime nextTournamentFetchTime() const override { return DateTime::Max(); }
    Shared<ITournament> tournament() const override { return _tournament; }
    Shared<IRank> GetPlayerRank(const std::string&) const override { return nullptr; }
    void FetchNextTournament() override {}
    void RefreshTournament() override {}
    void SubmitScore(int, DateTime) override {}

private:
    int _score;
    std::map<std::string, Shared<TopRun::Player>> _players;
    // Holds a tournament built with a reference to this manager, so it must not be used after the
    // manager is gone. Declared last, it is released before the players.
    Shared<ITournament> _tournament;
};

}  // namespace zemlin
