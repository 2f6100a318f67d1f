#include "net/signin/gamecenter/GameCenterRequest.h"

#include "engine/scene/Time.h"
#include "foundation/frames/CoroutineUtil.h"

namespace zemlin {

namespace {

using Plugin = GameCenterPlugin;
using ErrorText = Plugin::ErrorText;

/// What the routine and the plug-in's handler share.
struct Progress {
    bool working = true;
    bool canceled = false;  ///< An answer after this changes nothing.
};

Routine AwaitAnswer(Shared<GameCenterRequest> request, Shared<Progress> progress) {
    const float start = Time::Real();
    while (progress->working) {
        if (request->timeout > 0 && Time::Real() - start > request->timeout) {
            progress->canceled = true;
            request->didTimeout = true;
            request->isDone = true;
            co_return;
        }
        co_await NextFrame();
    }
    request->isDone = true;
}

/// Makes the plug-in call, whose handler takes the answer into the request unless it comes too late.
template <class Request, class... Answer>
RoutineHandle Start(const Shared<Request>& request, const auto& call, void (*store)(Request&, Answer...)) {
    const auto progress = MakeShared<Progress>();
    request->isDone = false;
    call(Callback<Answer...>(Unowned([request, progress, store](Answer... answer) {
        if (!progress->canceled) {
            store(*request, answer...);
        }
        progress->working = false;
    })));
    return CoroutineUtil::StartCoroutine(AwaitAnswer(request, progress));
}

template <class Request, class Result>
void StoreResult(Request& request, const Result& result, const ErrorText& error) {
    request.result = result;
    request.error = error;
}

template <class Request>
void StoreError(Request& request, const ErrorText& error) {
    request.error = error;
}

void StoreSignature(GameCenterGenerateIdentityVerificationSignatureRequest& request,
                    const std::optional<std::string>& publicKeyUrl, const std::optional<Bytes>& signature,
                    const std::optional<Bytes>& salt, std::uint64_t timestamp, const ErrorText& error) {
    request.publicKeyUrl = publicKeyUrl;
    request.signature = signature;
    request.salt = salt;
    request.timestamp = timestamp;
    request.error = error;
}

void StorePhoto(GameCenterLoadPhotoRequest& request, const std::string& /*playerID*/, Ref<Texture> photo,
                const ErrorText& error) {
    request.result = photo;
    request.error = error;
}

}  // namespace

GameCenterReportAchievementsRequest::GameCenterReportAchievementsRequest(
    std::vector<GameCenterPlugin::Achievement> achievementList, bool showsBanner)
    : achievements(std::move(achievementList)), showsCompletionBanner(showsBanner) {}

GameCenterReportAchievementsRequest::GameCenterReportAchievementsRequest(GameCenterPlugin::Achievement achievement,
                                                                         bool showsBanner)
    : GameCenterReportAchievementsRequest(std::vector{std::move(achievement)}, showsBanner) {}

GameCenterReportAchievementsRequest::GameCenterReportAchievementsRequest(std::string identifier, float percentComplete,
                                                                         bool showsBanner)
    : GameCenterReportAchievementsRequest(
          GameCenterPlugin::Achievement{.identifier = std::move(identifier), .percentComplete = percentComplete},
          showsBanner) {}

RoutineHandle GameCenterPlugin::GenerateIdentityVerificationSignature(
    Shared<GameCenterGenerateIdentityVerificationSignatureRequest> request) {
    return Start(
        request, [](auto handler) { GenerateIdentityVerificationSignature(std::move(handler)); }, &StoreSignature);
}

RoutineHandle GameCenterPlugin::LoadFriends(Shared<GameCenterLoadFriendsRequest> request) {
    return Start(
        request, [](auto handler) { LoadFriends(std::move(handler)); },
        &StoreResult<GameCenterLoadFriendsRequest, std::optional<std::vector<std::string>>>);
}

RoutineHandle GameCenterPlugin::LoadPlayers(Shared<GameCenterLoadPlayersRequest> request) {
    return Start(
        request, [&](auto handler) { LoadPlayers(request->playerIDs, std::move(handler)); },
        &StoreResult<GameCenterLoadPlayersRequest, std::optional<std::vector<Player>>>);
}

RoutineHandle GameCenterPlugin::LoadPhoto(Shared<GameCenterLoadPhotoRequest> request) {
    return Start(
        request,
        [&](auto handler) {
            LoadPhoto(request->playerID, request->size, request->textureWidth, request->textureHeight,
                      std::move(handler));
        },
        &StorePhoto);
}

RoutineHandle GameCenterPlugin::LoadLeaderboard(Shared<GameCenterLoadLeaderboardRequest> request) {
    return Start(
        request,
        [&](auto handler) {
            if (request->playerIDs) {
                LoadLeaderboardForIDs(request->category, *request->playerIDs, request->timeScope, std::move(handler));
            } else {
                LoadLeaderboard(request->category, request->playerScope, request->timeScope, request->rangeBegin,
                                request->rangeCount, std::move(handler));
            }
        },
        &StoreResult<GameCenterLoadLeaderboardRequest, std::optional<Leaderboard>>);
}

RoutineHandle GameCenterPlugin::ReportScore(Shared<GameCenterReportScoreRequest> request) {
    return Start(
        request,
        [&](auto handler) {
            ReportScore(request->category, request->scoreValue, request->scoreContext, std::move(handler));
        },
        &StoreError<GameCenterReportScoreRequest>);
}

RoutineHandle GameCenterPlugin::ReportAchievements(Shared<GameCenterReportAchievementsRequest> request) {
    return Start(
        request,
        [&](auto handler) {
            ReportAchievements(request->achievements, request->showsCompletionBanner, std::move(handler));
        },
        &StoreError<GameCenterReportAchievementsRequest>);
}

RoutineHandle GameCenterPlugin::LoadAchievements(Shared<GameCenterLoadAchievementsRequest> request) {
    return Start(
        request, [](auto handler) { LoadAchievements(std::move(handler)); },
        &StoreResult<GameCenterLoadAchievementsRequest, std::optional<std::vector<Achievement>>>);
}

RoutineHandle GameCenterPlugin::LoadAchievementDescriptions(
    Shared<GameCenterLoadAchievementDescriptionsRequest> request) {
    return Start(
        request, [](auto handler) { LoadAchievementDescriptions(std::move(handler)); },
        &StoreResult<GameCenterLoadAchievementDescriptionsRequest, std::optional<std::vector<AchievementDescription>>>);
}

RoutineHandle GameCenterPlugin::ResetAchievements(Shared<GameCenterRequest> request) {
    return Start(request, [](auto handler) { ResetAchievements(std::move(handler)); }, &StoreError<GameCenterRequest>);
}

}  // namespace zemlin
