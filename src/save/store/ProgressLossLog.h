#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

enum class DataCorruptionType : int;
enum class RefreshType : int;

/// Watches for players losing progress, and tells analytics what happened before it: a damaged cloud file, a refresh,
/// an account switch or a moved save. It never changes saved data.
///
/// After each save it compares a rough score of the player's progress with the one kept at the save before. That one
/// lives in the stored preferences, so it is the device's, whatever the account. Main thread only.
class ProgressLossLog {
public:
    static constexpr const char* PROGRESS_KEY = "ProgressChecker_progress_score";
    static constexpr const char* CLOUD_SAVE_STATE = "ProgressCheck_oldCloudState";
    /// A score at or below this after a loss counts as all progress lost.
    static constexpr int MINIMUM_SCORE_THRESHOLD = 2;

    /// Once, while the save store starts.
    static void Init();

    static void OnProgressCorrupted(DataCorruptionType type);
    static void OnAppRefresh(RefreshType type);
    static void OnSaveMigrated(bool firstTime, bool remigrated);
    static void OnAccountSwitch();
    static void OnSaveComplete();

    static void CheckForLostProgress();
    static void SetProgressScore();
    /// Forgets the kept score and what has happened since.
    static void ResetState();

    /// Runs, mission sets, boards, characters, outfits, board themes and upgrade tiers, all counted alike.
    static int currentProgressScore();
    /// "Active", or "Error|Offline".
    static std::string CloudStateText();

private:
    /// Reports once refreshes and cloud operations are over, unless the progress has come back by then.
    static Routine LogToFlurryRoutine(std::string oldCloudState, int savedScore);
};

}  // namespace zemlin
