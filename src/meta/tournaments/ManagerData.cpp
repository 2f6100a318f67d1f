/*
 * Gives the reflection system a name for each field of the tournament state. ManagerData holds up
 * to two TournamentData, the current and the previous one, and both go by the same description.
 * The names are strings apart from the C++ members, so renaming a member leaves its described name
 * as it was.
 */
#include "meta/tournaments/ManagerData.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

// Each field of the struct is listed; a new one has to be added here too, or code that works from
// the description will not see it. The two participant lists and their time stamps are optional,
// so a list that was never set differs from an empty one.
void TournamentData::Describe(TypeBuilder<TournamentData>& type) {
    type.Field("id", &TournamentData::id)
        .Field("country", &TournamentData::country)
        .Field("participants", &TournamentData::participants)
        .Field("scoreMatchedParticipants", &TournamentData::scoreMatchedParticipants)
        .Field("participantsTimeStamp", &TournamentData::participantsTimeStamp)
        .Field("scoreMatchedParticipantsTimeStamp", &TournamentData::scoreMatchedParticipantsTimeStamp)
        .Field("startTime", &TournamentData::startTime)
        .Field("endTime", &TournamentData::endTime)
        .Field("nextStartTime", &TournamentData::nextStartTime)
        .Field("sequenceId", &TournamentData::sequenceId)
        .Field("unsubmittedScore", &TournamentData::unsubmittedScore)
        .Field("submittedScore", &TournamentData::submittedScore)
        .Field("closed", &TournamentData::closed)
        .Field("rank", &TournamentData::rank);
}

// The score without a tournament and its time are two separate fields, so code that changes one
// has to keep the other in step.
void ManagerData::Describe(TypeBuilder<ManagerData>& type) {
    type.Field("country", &ManagerData::country)
        .Field("currentTournament", &ManagerData::currentTournament)
        .Field("localPlayerPrivateKey", &ManagerData::localPlayerPrivateKey)
        .Field("localPlayerPublicKey", &ManagerData::localPlayerPublicKey)
        .Field("localPlayerFacebookId", &ManagerData::localPlayerFacebookId)
        .Field("lastSubmittedScoreCountry", &ManagerData::lastSubmittedScoreCountry)
        .Field("lastSubmittedScoreStartTime", &ManagerData::lastSubmittedScoreStartTime)
        .Field("lastSubmittedScoreEndTime", &ManagerData::lastSubmittedScoreEndTime)
        .Field("nextTournamentTime", &ManagerData::nextTournamentTime)
        .Field("previousTournament", &ManagerData::previousTournament)
        .Field("unsubmittedScoreNoTournament", &ManagerData::unsubmittedScoreNoTournament)
        .Field("unsubmittedScoreNoTournamentTime", &ManagerData::unsubmittedScoreNoTournamentTime);
}

}  // namespace zemlin
