/*
 * Holds one tournament as read from a service reply and answers questions about its divisions,
 * participants and end. The constructor does the reading: it shifts the times to the device's
 * clock, takes the divisions in the reply's order and sorts the participants by score, highest
 * first. The rank queries rely on these orders, with division 0 as the top one. Participants are
 * stored as keys and scores, and their player objects are looked up through the player manager at
 * each call.
 */
#include "meta/tournaments/client/Tournament.h"

#include <algorithm>

#include "engine/runtime/Errors.h"
#include "foundation/time/CDateTime.h"
#include "meta/tournaments/client/Player.h"
#include "meta/tournaments/client/TopRunWire.h"

namespace zemlin::TopRun {
namespace {

template <class T>
T Required(std::optional<T> field, std::string_view name) {
    // Throwing here ends the constructor, so a reply that lacks a required field leaves no
    // half-filled tournament behind.
    if (!field) {
        throw FormatError("Missing or unreadable " + std::string(name));
    }
    return std::move(*field);
}

const ValueList& RequiredList(const Value& reply, std::string_view name) {
    const ValueList* list = ReadList(reply, name);
    if (!list) {
        throw FormatError("Missing " + std::string(name));
    }
    return *list;
}

}  // namespace

// The player manager is kept as a plain pointer, so it must outlive this object. The offset is
// device time minus server time, as GetClientTimeOffset gives it.
Tournament::Tournament(const Value& reply, Duration clientTimeOffset, std::string country,
                       const ITournamentPlayerManager& playerManager)
    : _country(std::move(country)), _tournamentPlayerManager(&playerManager) {
    _id = ReadListText(reply, "TournamentId").value_or("");
    _sequenceId = Required(ReadInteger(reply, "SequenceId"), "SequenceId");
    _endTimeUTC =
        Required(ReadDateTime(reply, "CurrentTournamentEndDateUtc"), "CurrentTournamentEndDateUtc") + clientTimeOffset;
    _nextTournamentTimeUTC =
        Required(ReadDateTime(reply, "NextTournamentStartDateUtc"), "NextTournamentStartDateUtc") + clientTimeOffset;
    _startTimeUTC = Required(ReadDateTime(reply, "CurrentTournamentStartDateUtc"), "CurrentTournamentStartDateUtc") +
                    clientTimeOffset;
    if (const std::optional<DateTime> calculated = ReadDateTime(reply, "LatestCalculationDateUtc")) {
        // The offset is on both sides and cancels out, so this compares two server times: there is
        // a result once the latest calculation is at or after the end.
        _hasResult = *calculated + clientTimeOffset >= _endTimeUTC;
    }
    for (const Value& division : RequiredList(reply, "TournamentDivisions")) {
        const Rank rank{.numberOfPlayers = Required(ReadInteger(division, "NumberOfPlayers"), "NumberOfPlayers"),
                        .bestScore = Required(ReadInteger(division, "BestScore"), "BestScore")};
        _ranks.push_back(rank);
        _totalNumberOfPlayers += rank.numberOfPlayers;
    }
    for (const Value& participant : RequiredList(reply, "TournamentParticipants")) {
        // A missing key becomes empty text and the entry stays, whereas a missing score rejects
        // the whole reply.
        _participants.push_back({.publicKey = ReadListText(participant, "PublicKey").value_or(""),
                                 .highScore = Required(ReadInteger(participant, "HighScore"), "HighScore")});
    }
    // Equal scores keep the reply's order. GetPlayersForRank stops at the first score that is too
    // low, which is right only with this descending order.
    std::stable_sort(_participants.begin(), _participants.end(),
                     [](const Participant& a, const Participant& b) { return a.highScore > b.highScore; });
}

bool Tournament::isFinished() const {
    // Passing the end is enough, even before a result is calculated. The end is already in device
    // time, so the clock is compared without an offset.
    return _hasResult || CDateTime::UtcNow() > _endTimeUTC;
}

int Tournament::GetRankForScore(int score) const {
    // Walks up from the lowest division. With best scores of 900, 500 and 200, a score of 300
    // passes over 200 and stops at 500, giving 1. Without divisions the loop does not run and the
    // answer is 0.
    for (int division = rankCount() - 1; division >= 1; --division) {
        if (_ranks[division].bestScore > score) {
            return division;
        }
    }
    return 0;
}

std::vector<Shared<IPlayer>> Tournament::GetPlayers() const {
    std::vector<Shared<IPlayer>> players;
    for (const Participant& participant : _participants) {
        // Keys that the manager does not list are left out, so the result can be shorter than the
        // participant list.
        if (Shared<IPlayer> player = _tournamentPlayerManager->GetPlayerByPublicKey(participant.publicKey)) {
            players.push_back(std::move(player));
        }
    }
    return players;
}

std::vector<Shared<IPlayer>> Tournament::GetPlayersForRank(int rank) const {
    std::vector<Shared<IPlayer>> players;
    if (rank < 0 || rank >= rankCount()) {
        return players;
    }
    // A high score can be newer than the divisions' statistics, so the top division takes everything above it.
    const int highest = _ranks[rank].bestScore;
    // A division reaches down to one above the next one's best, and the last one down to 0. With
    // best scores of 900, 500 and 200, rank 1 covers 201 to 500 and rank 0 takes 501 and up.
    const int lowest = rank + 1 < rankCount() ? _ranks[rank + 1].bestScore + 1 : 0;
    for (const Participant& participant : _participants) {
        if (participant.highScore > highest && rank != 0) {
            continue;
        }
        if (participant.highScore < lowest) {
            break;
        }
        if (Shared<IPlayer> player = _tournamentPlayerManager->GetPlayerByPublicKey(participant.publicKey)) {
            players.push_back(std::move(player));
        }
    }
    return players;
}

int Tournament::FindParticipantScoreByPublicKey(const std::string& publicKey) const {
    const auto found = std::find_if(_participants.begin(), _participants.end(),
                                    [&](const Participant& participant) { return participant.publicKey == publicKey; });
    // An answer of 0 can mean an unlisted key or a listed score of 0. If a key occurs twice, the
    // higher score is found, because the list is sorted.
    return found == _participants.end() ? 0 : found->highScore;
}

}  // namespace zemlin::TopRun
