/*
 * Stores the tournament state in two records: the manager data, the last awarded id and the
 * pending results in the cloud one; the ranks, the player ids and the last medal week in the local
 * one. The functions only read and assign, without checks or events. A pending result is spread
 * over separate fields for id, score, rank and week, so a caller must update them together to keep
 * them about the same tournament.
 */
#pragma once

#include "save/facades/DataManager.h"
#include "save/records/CloudData.h"
#include "save/records/LocalData.h"

namespace zemlin {

/// Tournaments.
class TopRunSave : DataManager {
public:
    static Shared<ManagerData> managerData() { return cloud().managerData; }
    static void SetManagerData(Shared<ManagerData> value) { cloud().managerData = std::move(value); }

    static Shared<RanksData> ranksData() { return local().ranksData; }
    static void SetRanksData(Shared<RanksData> value) { local().ranksData = std::move(value); }

    static Shared<PlayerIdsData> playerIdsData() { return local().playerIdsData; }
    static void SetPlayerIdsData(Shared<PlayerIdsData> value) { local().playerIdsData = std::move(value); }

    // Storing an awarded id does not clear pendingTopRunResultID(); that takes a call of its own.
    static std::string lastTopRunResultAwardedID() { return cloud().lastTopRunResultAwardedID; }
    static void SetLastTopRunResultAwardedID(std::string value) {
        cloud().lastTopRunResultAwardedID = std::move(value);
    }

    static std::string pendingTopRunResultID() { return cloud().pendingTopRunResultID; }
    static void SetPendingTopRunResultID(std::string value) { cloud().pendingTopRunResultID = std::move(value); }

    static int pendingTopRunResultsScore() { return cloud().pendingTopRunResultsScore; }
    static void SetPendingTopRunResultsScore(int value) { cloud().pendingTopRunResultsScore = value; }

    static int pendingTopRunResultsRank() { return cloud().pendingTopRunResultsRank; }
    static void SetPendingTopRunResultsRank(int value) { cloud().pendingTopRunResultsRank = value; }

    static int pendingTopRunResultsWeek() { return cloud().pendingTopRunResultsWeek; }
    static void SetPendingTopRunResultsWeek(int value) { cloud().pendingTopRunResultsWeek = value; }

    // Local, while pendingTopRunResultsWeek() is in the cloud record, so replacing one record can
    // leave the two weeks out of step.
    static int lastWeekMedalWasShown() { return local().lastWeekMedalWasShown; }
    static void SetLastWeekMedalWasShown(int value) { local().lastWeekMedalWasShown = value; }

    // The setter replaces the award and does not add to it.
    static int pendingTopRunBeatenFriendsAward() { return cloud().pendingTopRunBeatenFriendsAward; }
    static void SetPendingTopRunBeatenFriendsAward(int value) { cloud().pendingTopRunBeatenFriendsAward = value; }
};

}  // namespace zemlin
