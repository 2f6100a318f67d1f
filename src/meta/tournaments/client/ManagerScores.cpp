#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"
#include "meta/tournaments/ManagerData.h"
#include "meta/tournaments/client/Constants.h"
#include "meta/tournaments/client/Manager.h"
#include "meta/tournaments/client/TopRunWire.h"
#include "net/http/RequestExtensions.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"

// The player's scores: only the best of each tournament is kept and sent, a score that no tournament can take yet is
// held, and one whose sending failed goes again with the next refresh.

namespace zemlin::TopRun {
namespace {

constexpr std::string_view INVALID_PRIVATE_KEY = "Invalid PrivateKey";

/// The signed-in player's name, or null.
Value PlayerName() {
    const Ref<SocialManager> social = SocialManager::instance();
    if (!social || !social->facebookIsLoggedIn()) {
        return nullptr;
    }
    const Shared<FacebookProfile>& profile = social->facebookProfile();
    return profile ? Value(profile->name) : Value(nullptr);
}

}  // namespace

void Manager::SubmitScore(int score, DateTime /*runStart*/) {
    CoroutineUtil::StartCoroutine(RequestSubmitScoreCoroutine(score, false, false));
}

Routine Manager::RequestSubmitScoreCoroutine(int score, bool isRetry, bool previouslySavedScore) {
    if (!canSubmitScore()) {
        ManagerData& data = Data();
        if (!previouslySavedScore && score > data.unsubmittedScoreNoTournament) {
            data.unsubmittedScoreNoTournament = score;
            data.unsubmittedScoreNoTournamentTime = CDateTime::UtcNow();
        }
        co_return;
    }
    const Shared<TournamentData> taken = CurrentRecord();
    if (taken->submittedScore >= score) {
        co_return;
    }
    int best = taken->unsubmittedScore;
    bool raisedLocalScore = false;
    if (best < score) {
        best = score;
        taken->unsubmittedScore = score;
        raisedLocalScore = true;
    }

    while (_isRefreshingTournament) {
        co_await NextFrame();
    }
    _isRefreshingTournament = true;
    co_await RefreshKeysIfNecessary();

    // A fetch during the wait may have made another record current: the score belongs to the one taken.
    const std::optional<std::string> privateKey = Data().localPlayerPrivateKey;
    const std::string id = taken->id;
    const std::string country = taken->country;
    const DateTime start = taken->startTime;
    const DateTime end = taken->endTime;
    if (privateKey && !id.empty() && !country.empty() && start > DateTime::Min() && end > DateTime::Min()) {
        const Shared<IRequest> request = CreateRequest("POST", MakeApiURL(Constants::API_SUBMIT_SCORE), false);
        if (request) {
            co_await SendAsync(WithBody(request, ValueMap{{"Score", best},
                                                          {"Multiplier", multiplier()},
                                                          {"PrivateKey", *privateKey},
                                                          {"TournamentId", id},
                                                          {"PlayerName", PlayerName()}}));
        }
        const std::string status = "SubmitScore: Request failed or bad response, status: " +
                                   (request ? request->statusMessage() : std::string("no address"));
        const Shared<TournamentData> current = CurrentRecord();
        const std::optional<Value> reply = request ? AcceptReply(*request) : std::nullopt;
        const int code = request ? StatusOf(*request) : 0;
        if (!current || current->id != id) {
            // The tournament changed while the score was on its way; it stays in the old record.
            _isRefreshingTournament = false;
            co_return;
        }
        if (reply && ReadSuccess(*reply)) {
            // A later run may have raised the score while this one was on its way: that one still has to go.
            if (current->unsubmittedScore <= best) {
                current->unsubmittedScore = 0;
            }
            current->submittedScore = best;
            ManagerData& data = Data();
            data.lastSubmittedScoreCountry = country;
            data.lastSubmittedScoreStartTime = start;
            data.lastSubmittedScoreEndTime = end;
        } else if (reply) {
            current->closed = true;
        } else if (code == 400 && BodyOf(*request).find(INVALID_PRIVATE_KEY) != std::string::npos) {
            LogError("SubmitScore: Invalid User Info, discarding and retrying (once)");
            ClearKeys();
            if (!isRetry) {
                _isRefreshingTournament = false;
                CoroutineUtil::StartCoroutine(RequestSubmitScoreCoroutine(score, true, true));
                co_return;
            }
            LogError(status);
        } else if (code == 404) {
            current->closed = true;
            LogError(status);
        } else {
            LogError(status);
        }
    }
    _isRefreshingTournament = false;
    if (raisedLocalScore) {
        RaiseTournamentChanged(false);
    }
}

int Manager::PropagateUnsubmittedScore() {
    const Shared<TournamentData> record = CurrentRecord();
    if (!record) {
        return 0;
    }
    ManagerData& data = Data();
    const int unsubmitted = record->unsubmittedScore;
    const int held = data.unsubmittedScoreNoTournament;
    if (held <= 0 || record->startTime <= DateTime::Min() || !data.unsubmittedScoreNoTournamentTime ||
        record->endTime <= DateTime::Min() || *data.unsubmittedScoreNoTournamentTime >= record->endTime) {
        return unsubmitted;
    }
    const DateTime heldAt = *data.unsubmittedScoreNoTournamentTime;
    data.unsubmittedScoreNoTournament = 0;
    data.unsubmittedScoreNoTournamentTime.reset();
    // A held score from before the record's start is dropped.
    if (unsubmitted < held && heldAt >= record->startTime) {
        record->unsubmittedScore = held;
        return held;
    }
    return unsubmitted;
}

}  // namespace zemlin::TopRun
