/*
 * Reports to Flurry when a player's progress score drops between saves. Init subscribes to save
 * and refresh events; some handlers only note what happened, while each completed save compares
 * the current score with the one kept in Preferences. A drop starts a routine that waits for
 * refreshes and cloud operations to end, then measures again before it logs.
 */
#include "save/store/ProgressLossLog.h"

#include "analytics/Flurry.h"
#include "cloud/CloudSave.h"
#include "data/catalogues/Upgrades.h"
#include "data/score/ScoreMultiplierInfo.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Format.h"
#include "foundation/frames/CoroutineUtil.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/DataCorruptionType.h"
#include "save/store/SaveManager.h"

namespace zemlin {

namespace {

constexpr const char* NO_MIGRATION = "None";
constexpr const char* NO_CLOUD_STATE = "n/a";

/// What has happened since the last report, or since the game started.
struct LossLogState {
    bool corruptedSave = false;
    bool appRefreshed = false;
    bool didAccountSwitch = false;
    bool routineInProgress = false;
    std::string migrationDone = NO_MIGRATION;
};

// constinit rules out dynamic initialisation of the wrapper, so its use does not depend on the
// order in which static objects are set up.
constinit FirstUse<LossLogState> state;

}  // namespace

void ProgressLossLog::Init() {
    SaveManager::saveGameCorrupted.Add(&OnProgressCorrupted);
    AppRefreshHandler::hasRefreshed.Add(&OnAppRefresh);
    SaveManager::saveComplete.Add(&OnSaveComplete);
    SaveManager::saveFileMigrated.Add(&OnSaveMigrated);
    SaveManager::accountSwitched.Add(&OnAccountSwitch);
}

void ProgressLossLog::OnProgressCorrupted(DataCorruptionType type) {
    if (type == DataCorruptionType::CloudDataCorruption) {
        state->corruptedSave = true;
    }
}

void ProgressLossLog::OnAppRefresh(RefreshType type) {
    if (AppRefreshHandler::HasFlag(type, RefreshType::Data)) {
        state->appRefreshed = true;
    }
}

void ProgressLossLog::OnSaveMigrated(bool firstTime, bool remigrated) {
    if (firstTime || remigrated) {
        // If both flags are set, firstTime wins. If neither is, the earlier value stays.
        state->migrationDone = firstTime ? "firstTime" : "remigrated";
    }
}

void ProgressLossLog::OnAccountSwitch() {
    state->didAccountSwitch = true;
}

void ProgressLossLog::OnSaveComplete() {
    CheckForLostProgress();
}

void ProgressLossLog::CheckForLostProgress() {
    const int saved = Preferences::Integer(PROGRESS_KEY, 0);
    // A missing key reads as 0, so the first save only stores a score. With 120 kept and 90 now,
    // the routine starts, and the flag prevents a second one.
    if (saved > 0 && currentProgressScore() < saved && !state->routineInProgress) {
        state->routineInProgress = true;
        // Both kept values are passed by value because a later save can rewrite the stored keys
        // while the routine waits.
        CoroutineUtil::StartCoroutine(LogToFlurryRoutine(Preferences::Text(CLOUD_SAVE_STATE, NO_CLOUD_STATE), saved));
        return;
    }
    SetProgressScore();
}

void ProgressLossLog::SetProgressScore() {
    Preferences::SetInteger(PROGRESS_KEY, currentProgressScore());
    Preferences::SetText(CLOUD_SAVE_STATE, CloudStateText());
    Preferences::Flush();
}

void ProgressLossLog::ResetState() {
    Preferences::Delete(PROGRESS_KEY);
    Preferences::Delete(CLOUD_SAVE_STATE);
    Preferences::Flush();
    *state = LossLogState();
}

int ProgressLossLog::currentProgressScore() {
    // Every part counts one point per unit: 40 runs, multiplier 6, 3 boards, 4 characters, 2
    // outfits, 1 theme and 8 tiers give 64.
    return PlayerSave::completedRunCount() + ScoreMultiplierInfo::rawMultiplier() +
           static_cast<int>(InventorySave::unlockedBoards().size()) +
           static_cast<int>(InventorySave::unlockedCharacters().size()) + InventorySave::GetOutfitCount() +
           BoardManager::CountBoardThemesUnlocked() + Upgrades::CountUpgradeTiers();
}

std::string ProgressLossLog::CloudStateText() {
    const CloudSaveState cloudState = CloudSave::state();
    if (cloudState != CloudSaveState::Error) {
        return EnumName(cloudState);
    }
    return EnumName(cloudState) + "|" + EnumName(CloudSave::errorState());
}

Routine ProgressLossLog::LogToFlurryRoutine(std::string oldCloudState, int savedScore) {
    // Also waits for a refresh that is queued but not started. Measuring earlier could count a
    // half-loaded save as a loss.
    while (AppRefreshHandler::pendingAppRefresh() || AppRefreshHandler::refreshInProgress() ||
           CloudSave::operationInProgress()) {
        co_await NextFrame();
    }
    const int score = currentProgressScore();
    if (score >= savedScore) {
        state->routineInProgress = false;  // It came back; the kept score stays.
        co_return;
    }
    // A reference, not a copy, so the event must be built before ResetState overwrites the state.
    const LossLogState& happened = *state;
    Flurry::LogEventWithSeveralParameters(
        score > MINIMUM_SCORE_THRESHOLD ? Flurry::EVENT_PROGRESS_LOSS_PARTIAL : Flurry::EVENT_PROGRESS_LOSS_FULL,
        {{Flurry::EVENT_PROGRESS_LOSS_NEW_CLOUD_STATE, CloudStateText()},
         {Flurry::EVENT_PROGRESS_LOSS_OLD_CLOUD_STATE, oldCloudState},
         {Flurry::EVENT_PROGRESS_LOSS_DID_ACCOUNT_SWITCH, ToText(happened.didAccountSwitch)},
         {Flurry::EVENT_PROGRESS_LOSS_SAVE_FILE_CORRUPT, ToText(happened.corruptedSave)},
         {Flurry::EVENT_PROGRESS_LOSS_APP_REFRESH, ToText(happened.appRefreshed)},
         {Flurry::EVENT_PROGRESS_LOSS_MIGRATION_DONE, happened.migrationDone}});
    // Removes the kept score and clears routineInProgress, so the next completed save stores the
    // lower score as the new baseline and does not report the same loss again.
    ResetState();
}

}  // namespace zemlin
