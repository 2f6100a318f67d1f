/*
 * Builds tournaments from hand-made replies and checks how they rank scores, list players, shift
 * times and refuse incomplete data. Reply assembles the whole reply from the lists that Divisions
 * and Participants make, while Listing plays the manager that turns public keys into players.
 * Participants uses the score itself as the public key, so Scores can read the order of a player
 * list back from its keys.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "meta/tournaments/client/Player.h"
#include "meta/tournaments/client/Tournament.h"

namespace zemlin::TopRun {
namespace {

/// Lists a player for every key it is given.
class Listing : public ITournamentPlayerManager {
public:
    explicit Listing(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            _players[key] = MakeShared<Player>(key);
        }
    }
    // Returns null for a key that was not given to the constructor; the tournament has to cope
    // with that for participants it cannot resolve.
    Shared<IPlayer> GetPlayerByPublicKey(const std::string& publicKey) const override {
        const auto found = _players.find(publicKey);
        return found == _players.end() ? nullptr : Shared<IPlayer>(found->second);
    }

private:
    std::map<std::string, Shared<Player>> _players;
};

Value Reply(const ValueList& divisions, const ValueList& participants) {
    // The next tournament starts at the instant the current one ends. LatestCalculationDateUtc is
    // left out on purpose of the base reply, so a tournament built from it has no result until a
    // test sets that field.
    return ValueMap{{"TournamentId", "DK-1"},
                    {"SequenceId", 41},
                    {"CurrentTournamentStartDateUtc", "2026-06-15T00:00:00Z"},
                    {"CurrentTournamentEndDateUtc", "2026-06-22T00:00:00Z"},
                    {"NextTournamentStartDateUtc", "2026-06-22T00:00:00Z"},
                    {"TournamentDivisions", divisions},
                    {"TournamentParticipants", participants}};
}

ValueList Divisions(const std::vector<int>& bestScores) {
    ValueList divisions;
    for (const int best : bestScores) {
        // NumberOfPlayers is fixed at 3 and does not depend on the participants, so three
        // divisions add up to 9 players even when the participant list is empty.
        divisions.push_back(ValueMap{{"BestScore", best}, {"NumberOfPlayers", 3}});
    }
    return divisions;
}

ValueList Participants(const std::vector<int>& scores) {
    ValueList participants;
    for (const int score : scores) {
        participants.push_back(ValueMap{{"PublicKey", std::to_string(score)}, {"HighScore", score}});
    }
    return participants;
}

// Works only for players whose key is a decimal number, because std::stoi throws on anything else.
std::vector<int> Scores(const std::vector<Shared<IPlayer>>& players) {
    std::vector<int> scores;
    for (const Shared<IPlayer>& player : players) {
        scores.push_back(std::stoi(player->publicKey()));
    }
    return scores;
}

TEST(Tournament, RanksAScoreEqualToADivisionsBestIntoTheOneAbove) {
    const Listing nobody({});
    const Tournament three(Reply(Divisions({10000, 5000, 1000}), {}), Duration(), "DK", nobody);
    const Tournament one(Reply(Divisions({10000}), {}), Duration(), "DK", nobody);
    // The second column is the expected rank among the bests 10000, 5000 and 1000. A score of 5000
    // equals the best of division 1 and ranks in division 0, while 4999 falls to division 1. Below
    // 1000 the last division, 2, takes everything down to 0.
    const struct {
        int score;
        int three;
    } cases[] = {{6000, 0}, {5000, 0}, {4999, 1}, {1000, 1}, {999, 2}, {0, 2}};
    for (const auto& [score, division] : cases) {
        EXPECT_EQ(three.GetRankForScore(score), division) << score;
        // With a single division there is no lower one to fall into, so even 0 ranks first.
        EXPECT_EQ(one.GetRankForScore(score), 0) << score;
    }
    EXPECT_EQ(three.GetNumberOfPlayersForTournament(), 9);
}

TEST(Tournament, ListsEachDivisionsPlayersBestFirst) {
    // Deliberately unsorted, so the expected lists below can only come from sorting by score.
    const std::vector<int> scores = {1000, 4000, 12000, 3, 9000, 1001, 5000};
    std::vector<std::string> keys;
    for (const int score : scores) {
        keys.push_back(std::to_string(score));
    }
    const Listing everyone(keys);
    const Tournament tournament(Reply(Divisions({10000, 5000, 1000}), Participants(scores)), Duration(), "DK",
                                everyone);
    // 12000 lies above the best score of the top division and is still listed there.
    EXPECT_EQ(Scores(tournament.GetPlayersForRank(0)), (std::vector<int>{12000, 9000}));
    // Listing puts a score equal to a division's best into that division: 5000 appears here and
    // 1000 in the last one, although GetRankForScore places both one division higher.
    EXPECT_EQ(Scores(tournament.GetPlayersForRank(1)), (std::vector<int>{5000, 4000, 1001}));
    EXPECT_EQ(Scores(tournament.GetPlayersForRank(2)), (std::vector<int>{1000, 3}));
    EXPECT_EQ(tournament.GetRankForScore(5000), 0) << "the two rules differ at a best score";
    EXPECT_EQ(Scores(tournament.GetPlayers()), (std::vector<int>{12000, 9000, 5000, 4000, 1001, 1000, 3}));
    EXPECT_EQ(tournament.FindParticipantScoreByPublicKey("4000"), 4000);

    // The reply still carries all seven participants, but only two of their keys resolve to a
    // player.
    const Listing some({"9000", "3"});
    const Tournament partly(Reply(Divisions({10000, 5000, 1000}), Participants(scores)), Duration(), "DK", some);
    EXPECT_EQ(Scores(partly.GetPlayers()), (std::vector<int>{9000, 3})) << "unlisted keys are skipped";
}

TEST(Tournament, ShiftsInstantsToTheDeviceClockAndKnowsWhenTheResultIsFinal) {
    const Listing nobody({});
    Value reply = Reply(Divisions({100}), {});
    const Tournament open(reply, Duration::Seconds(-10), "DK", nobody);
    // The offset is added to the instants of the reply: midnight on 22 June minus 10 seconds gives
    // 23:59:50 on 21 June.
    EXPECT_EQ(open.endTimeUTC(), DateTime(2026, 6, 21, 23, 59, 50, DateKind::Utc));
    EXPECT_EQ(open.officialEndTimeUTC(), open.endTimeUTC());
    EXPECT_FALSE(open.hasResult());
    EXPECT_TRUE(open.GetPlayers().empty());
    EXPECT_EQ(open.FindParticipantScoreByPublicKey("anyone"), 0);

    // One second before the end is too early for a final result; a calculation at exactly the end
    // time counts, as the next case shows, also with surrounding spaces and no T or Z in the text.
    reply.AsMap().Set("LatestCalculationDateUtc", "2026-06-21T23:59:59Z");
    EXPECT_FALSE(Tournament(reply, Duration(), "DK", nobody).hasResult()) << "calculated before the end";
    reply.AsMap().Set("LatestCalculationDateUtc", " 2026-06-22 00:00:00 ");
    EXPECT_TRUE(Tournament(reply, Duration(), "DK", nobody).hasResult());
}

TEST(Tournament, RefusesARepliesWithoutTheRequiredFields) {
    const Listing nobody({});
    for (const char* field : {"SequenceId", "CurrentTournamentEndDateUtc", "TournamentDivisions",
                              "TournamentParticipants", "NextTournamentStartDateUtc"}) {
        // Rebuilt on each pass, so exactly one field is missing at a time.
        Value reply = Reply(Divisions({100}), Participants({5}));
        reply.AsMap().Remove(field);
        EXPECT_THROW(Tournament(reply, Duration(), "DK", nobody), FormatError) << field;
    }
    Value badDate = Reply(Divisions({100}), {});
    badDate.AsMap().Set("CurrentTournamentStartDateUtc", "soon");
    EXPECT_THROW(Tournament(badDate, Duration(), "DK", nobody), FormatError);
    // The manager does not know this key either, yet the missing HighScore still throws: an
    // unlisted participant is not skipped before its fields are read.
    const Value noScore = Reply(Divisions({100}), ValueList{ValueMap{{"PublicKey", "a"}}});
    EXPECT_THROW(Tournament(noScore, Duration(), "DK", nobody), FormatError);
}

}  // namespace
}  // namespace zemlin::TopRun
