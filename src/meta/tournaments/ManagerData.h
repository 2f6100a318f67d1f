#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The player's part in one tournament. Instants are UTC, on the device's clock.
struct TournamentData {
    static void Describe(TypeBuilder<TournamentData>& type);

    std::string id;
    std::string country;
    std::optional<std::vector<std::string>> participants;              ///< Public keys of strangers.
    std::optional<std::vector<std::string>> scoreMatchedParticipants;  ///< Public keys of challengers.
    std::optional<DateTime> participantsTimeStamp;
    std::optional<DateTime> scoreMatchedParticipantsTimeStamp;
    DateTime startTime;
    DateTime endTime;
    DateTime nextStartTime;
    int sequenceId = -1;
    int unsubmittedScore = 0;
    int submittedScore = 0;
    bool closed = false;
    int rank = -1;  ///< The final division; -1 until it is known.
};

/// The tournament state that follows the player's account.
struct ManagerData {
    static void Describe(TypeBuilder<ManagerData>& type);

    std::string country;
    Shared<TournamentData> currentTournament;
    std::optional<std::string> localPlayerPrivateKey;
    std::optional<std::string> localPlayerPublicKey;
    std::optional<std::string> localPlayerFacebookId;
    std::optional<std::string> lastSubmittedScoreCountry;
    DateTime lastSubmittedScoreStartTime;
    DateTime lastSubmittedScoreEndTime;
    std::optional<DateTime> nextTournamentTime;
    Shared<TournamentData> previousTournament;
    int unsubmittedScoreNoTournament = 0;
    std::optional<DateTime> unsubmittedScoreNoTournamentTime;
};

}  // namespace zemlin
