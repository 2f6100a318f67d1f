#include "analytics/Flurry.h"
#include "cloud/CloudSave.h"
#include "cloud/storage/CloudWorkingCopy.h"
#include "data/globals/Globals.h"
#include "data/texts/Strings.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"
#include "net/account/Auth.h"
#include "run/game/Game.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/SaveManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/screens/FrontScreen.h"

// The cloud save's work that spans frames: start-up, login, peek, update, the asynchronous commit and the resume sync.

namespace zemlin {

namespace {

/// One update, as its two callbacks share it.
struct UpdateRun {
    DateTime start;
    Callback<> onFinished;
    bool waiting = true;
    bool conflictSeen = false;
};

/// How a working copy's operation ended.
struct Outcome {
    bool success = false;
    std::optional<std::string> message;
};

/// A handler that keeps the outcome where the routine that waits can read it.
CloudWorkingCopy::CompleteHandler KeepOutcome(const Shared<Outcome>& outcome) {
    return Unowned(
        [outcome](bool success, std::optional<std::string> message) { *outcome = {success, std::move(message)}; });
}

void SendEvent(const char* name, const char* key, const std::string& value) {
    Flurry::LogEventWithAParameter(name, key, value);
}

std::string SinceStart(DateTime start) {
    return CloudSave::PutInSecondBucket(CDateTime::UtcNow() - start);
}

void OnUpdateConflict(const Shared<UpdateRun>& run, const std::vector<Shared<ICloudConflict>>& conflicts) {
    // The popups show one conflict, that of the account's own record if it has one; each other keeps this phone's copy,
    // or the update would wait for a choice that nobody is asked for.
    const std::string synced = Paths::Name(CloudSave::GetCloudFilePath());
    const auto own = std::ranges::find_if(conflicts, [&](const auto& conflict) { return conflict->name() == synced; });
    const Shared<ICloudConflict> presented = own != conflicts.end() ? *own : conflicts.front();
    if (conflicts.size() > 1) {
        CloudSave::LogError("Multiple conflicts. This should NOT happen.");
        for (std::size_t index = 0; index < conflicts.size(); ++index) {
            const Shared<ICloudConflict>& conflict = conflicts[index];
            if (conflict != presented) {
                conflict->ResolveUsingMine();
            }
            CloudSave::Log(Format("Conflict {0}: {1}", index, conflict->name()));
        }
    }
    const auto resolver =
        MakeShared<CloudSaveConflictResolver>(presented, CloudSave::IsLocalProfileAllowedToAutoResolve());
    CloudSave::SetConflictResolver(resolver);
    if (resolver->resolution() == CloudConflictResolution::NotResolved) {
        CloudSave::SetState(CloudSaveState::Conflict);
    }
    run->waiting = false;
    SendEvent("CloudSave Update", "ConflictTime", SinceStart(run->start));
    run->conflictSeen = true;
    if (CloudSave::state() == CloudSaveState::Conflict) {
        CoroutineUtil::StartCoroutine(CloudSave::StartRefreshIfRequired(run->onFinished));
    }
}

void OnUpdateComplete(const Shared<UpdateRun>& run, bool success, const std::optional<std::string>& message) {
    CloudSave::SetConflictResolver(nullptr);
    run->waiting = false;
    if (success) {
        CloudSave::SetStateActiveAndQueueCelebrationIfNeeded();
        CloudSave::onCloudSaveRestored.Raise();
    } else if (message != CloudWorkingCopy::UPDATE_ABORTED) {
        CloudSave::OnProccessUnsuccessful(/*updateFailed=*/true);
        SendEvent("CloudSave Update error", "error_message", message.value_or(""));
    } else {
        // Stopped on purpose, as a resume does with a conflict that waits: the state stays as it was.
        SendEvent("CloudSave Update error", "error_message", *message);
    }
    if (!run->conflictSeen) {
        SendEvent("CloudSave Update", success ? "SuccessTime" : "FailTime", SinceStart(run->start));
    }
    const Callback<> onFinished = run->onFinished;
    CoroutineUtil::StartCoroutine(CloudSave::StartRefreshIfRequired(Unowned([success, onFinished] {
        if (success) {
            CoroutineUtil::StartCoroutine(CloudSave::CommitAsync());
        }
        onFinished();
    })));
}

/// Runs a pending application refresh, and waits for it.
Routine RefreshIfPending() {
    if (AppRefreshHandler::pendingAppRefresh()) {
        co_await AppRefreshHandler::StartRefresh(RefreshType::UI | RefreshType::Data);
    }
}

}  // namespace

Routine CloudSave::StartUpRoutine() {
    const RoutineHandle signIn = Auth::Init(false);
    if (signIn.IsNull()) {
        co_await NextFrame();
    } else {
        co_await signIn;
    }
    Init();
    TakeLostRecordFromServer();
    if (!PreferencesSave::cloudSaveOptedOut()) {
        co_await Peek();
        co_await UpdateAsync(nullptr);
    }
    co_await RefreshIfPending();
    SetInitializedAtStartup();
}

Routine CloudSave::LoginRoutine(Callback<> onUpdateFinished, bool skipAuthenticate) {
    SetLoginRoutineInProgress(true);
    if (!skipAuthenticate) {
        co_await Auth::Init(true);
        if (Auth::IsSupported() && !Auth::isLoggedIn()) {
            // The player closed the sign-in, or the phone had no account to offer: they chose nothing, so cloud saving
            // stays as it was. Switched on, it could only fail now and at every start after. The popups that wait on
            // this routine tell the player that nothing changed.
            SetLoginRoutineInProgress(false);
            co_return;
        }
    }
    EnableAndInit();
    co_await UpdateAsync(std::move(onUpdateFinished));
    co_await RefreshIfPending();
    SetLoginRoutineInProgress(false);
}

RoutineHandle CloudSave::Peek() {
    return CoroutineUtil::StartCoroutine(PeekRoutine());
}

Routine CloudSave::PeekRoutine() {
    const Shared<CloudWorkingCopy> copy = workingCopy();
    if (!copy || (Globals::DEBUG && !Globals::DEBUG_ONLINE_SAVE_PEEK_ENABLED)) {
        co_return;
    }
    if (state() == CloudSaveState::Active) {
        UserSave::SetHasCloudSaveSuccessfullyPeeked(true);
        co_return;
    }
    if (UserSave::hasCloudSaveSuccessfullyPeeked()) {
        co_return;
    }
    if (!Auth::isLoggedIn()) {
        co_return;  // The account logs in with the phone's own; without one the look can only fail.
    }
    const auto outcome = MakeShared<Outcome>();
    co_await copy->UpdateMetadataAsync(KeepOutcome(outcome));
    if (!outcome->success) {
        SendEvent("CloudSave UpdateMetadata error", "error_message", outcome->message.value_or(""));
        co_return;
    }
    UserSave::SetHasCloudSaveSuccessfullyPeeked(true);
    if (copy->isOutOfDate()) {
        // The account has progress in the cloud: this device joins in without asking.
        SetState(CloudSaveState::Active);
        UserSave::SetCloudSaveEnabled(true);
        UserSave::SetCloudSaveEverEnabled(true);
        UserSave::SetHasCloudSaveCelebrationBeenShown(true);
        UserSave::SetCloudSaveEnabledByPeekRoutine(true);
    }
}

RoutineHandle CloudSave::UpdateAsync(Callback<> onFinished) {
    onCloudSaveUpdateStart.Raise();
    return CoroutineUtil::StartCoroutine(UpdateRoutine(std::move(onFinished)));
}

Routine CloudSave::UpdateRoutine(Callback<> onFinished) {
    const auto run =
        MakeShared<UpdateRun>(UpdateRun{.start = CDateTime::UtcNow(), .onFinished = std::move(onFinished)});
    const Shared<CloudWorkingCopy> copy = workingCopy();
    const CloudSaveState current = state();
    if (!copy || current == CloudSaveState::Inactive || current == CloudSaveState::OptedOut ||
        copy->operationInProcess()) {
        co_return;
    }
    SaveManager::Save();
    SetConflictResolver(nullptr);
    copy->UpdateAsync(
        Unowned([run](std::vector<Shared<ICloudConflict>> conflicts) { OnUpdateConflict(run, conflicts); }),
        Unowned([run](bool success, std::optional<std::string> message) { OnUpdateComplete(run, success, message); }));
    while (run->waiting) {
        co_await NextFrame();
    }
}

Routine CloudSave::StartRefreshIfRequired(Callback<> onFinished) {
    co_await RefreshIfPending();
    onFinished();
}

Routine CloudSave::CommitAsync() {
    const DateTime start = CDateTime::UtcNow();
    const Shared<CloudWorkingCopy> copy = workingCopy();
    if (!copy || copy->operationInProcess()) {
        co_return;
    }
    while (AppRefreshHandler::refreshInProgress()) {
        co_await NextFrame();
    }
    bool hasChanges = false;
    try {
        hasChanges = PrepareCommit();
    } catch (const CloudException& error) {
        LogError(error.what());  // The bookkeeping could not be written; the next commit scans again.
    }
    if (!hasChanges) {
        co_return;
    }
    SendEvent("CloudSave Commit", "AsyncStarted", "");
    const auto outcome = MakeShared<Outcome>();
    co_await copy->CommitAsync(KeepOutcome(outcome));
    if (outcome->success) {
        if (UserSave::cloudSaveEnabled()) {
            SetStateActiveAndQueueCelebrationIfNeeded();
        }
        UserSave::SetLatestSuccessfulCloudSaveSyncTime(CDateTime::UtcNow());
    } else {
        OnProccessUnsuccessful();
        SendEvent("CloudSave Commit Async error", "error_message", outcome->message.value_or(""));
    }
    SendEvent("CloudSave Commit", outcome->success ? "AsyncSuccessTime" : "AsyncFailTime", SinceStart(start));
}

void CloudSave::StartAppResume() {
    if (!UserSave::cloudSaveEnabled() || !initializedAtStartup() || !Navigation::IsInstanced() ||
        Navigation::IsAnyOverlayActive() || appResumeRoutineInProgress() || appResumeTimeInterval() < 0) {
        return;
    }
    CoroutineUtil::StartCoroutine(AppResumeRoutine());
}

bool CloudSave::AppResumeMayGoAhead() {
    if (!Navigation::IsInstanced() || !UserSave::cloudSaveEnabled()) {
        return false;
    }
    const std::optional<std::string> top = Navigation::GetTopScreenName();
    const bool inMenu = top == UIScreens::FRONT_SCREEN || top == UIScreens::GAMEOVER_SCREEN;
    const Ref<Game> game = Game::Instance();
    const bool running = !game || game->IsInGame.Value();
    // A last sync ahead of the clock means the clock has been set back since: waiting for it could take years.
    const Duration sinceSync = CDateTime::UtcNow() - UserSave::latestSuccessfulCloudSaveSyncTime();
    const bool intervalPassed = sinceSync < Duration() || sinceSync.InSeconds() > appResumeTimeInterval();
    return inMenu && !Navigation::IsShowingPopup() && !running && !Navigation::IsAnyOverlayActive() && intervalPassed;
}

Routine CloudSave::AppResumeRoutine() {
    SetAppResumeRoutineInProgress(true);
    while (!AppResumeMayGoAhead()) {
        if (Navigation::IsAnyOverlayActive() || !UserSave::cloudSaveEnabled()) {
            SetAppResumeRoutineInProgress(false);
            co_return;
        }
        co_await NextFrame();
    }
    Navigation::ShowCloudSaveOverlay(Strings::Get("CLOUDSAVE_OVERLAY_TEXT"));
    if (const Shared<CloudWorkingCopy> copy = workingCopy(); copy && state() == CloudSaveState::Conflict) {
        copy->Abort();  // The conflict is found afresh by the update below.
    }
    if (const RoutineHandle signIn = Auth::Init(false); !signIn.IsNull()) {
        co_await signIn;
    }
    Init();
    if (!PreferencesSave::cloudSaveOptedOut()) {
        co_await UpdateAsync(nullptr);
    }
    co_await RefreshIfPending();
    SetAppResumeRoutineInProgress(false);
    if (Navigation::IsInstanced()) {
        Navigation::HideCloudSaveOverlay();
        if (const Ref<SceneObject> front = Navigation::GetScreenFromCache(UIScreens::FRONT_SCREEN)) {
            if (const Ref<FrontScreen> screen = front->Get<FrontScreen>()) {
                screen->HandleConflictsAfterAppResume();
            }
        }
    }
}

}  // namespace zemlin
