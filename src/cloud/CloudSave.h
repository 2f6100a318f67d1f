#pragma once

#include <string>

#include "cloud/CloudSaveConflictResolver.h"
#include "cloud/CloudSaveErrorState.h"
#include "cloud/CloudSaveState.h"
#include "engine/platform/Configuration.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "net/backend/ServiceAddresses.h"

namespace zemlin {

enum class DataCorruptionType : int;
class CloudWorkingCopy;
class ICloudServer;
class ITarvoAuth;
class TarvoSerializer;
struct CloudItemUpdatedArgs;

/// Keeps the player's cloud record in step with the copy that the backend keeps for the signed-in account.
///
/// At start-up, on a return to the foreground and when the player switches it on, it signs in, peeks at the cloud copy
/// and fetches it when it is newer; when both copies changed, the conflict goes to a `CloudSaveConflictResolver`, which
/// settles it when one side is plainly better and otherwise leaves the state `Conflict` for the player. Local changes
/// go up after each successful update and, blocking, when the application pauses or quits. The state that the player
/// sees is `state`, with `errorState` saying why while it is `Error`; `stateChanged` follows it.
///
/// Everything is static and belongs to the main thread. Overlapping work is refused by the routine flags below and by
/// the working copy's own.
class CloudSave {
public:
    static constexpr const char* ONLINESETTINGS_CLOUD_URL_KEY = "cloudsave_url";
    static constexpr ConfigValue DEFAULT_CLOUD_BASE_URL = ServiceAddresses::CLOUD_SAVE;
    static constexpr std::int32_t DEFAULT_DATA_VERSION = 0;
    static constexpr bool USE_SIMULATED_SERVER_IN_EDITOR = true;
    /// A development switch that stands in for the editor, where the simulated server is used.
    static constexpr ConfigValue USE_SIMULATED_SERVER{"debug.simulatedCloudServer", "false"};
    static constexpr const char* CLOUD_SAVE_DISABLED_KEY = "cloudsave_disabled";
    static constexpr bool CLOUD_SAVE_DISABLED_DEFAULT = false;
    static constexpr const char* CLOUD_SAVE_APP_RESUME_TIME_INTERVAL_KEY = "cloudsave_app_resume_interval";
    /// Seconds between two syncs on resume. 0 syncs on every resume; a negative setting never does.
    static constexpr std::int32_t CLOUD_SAVE_APP_RESUME_INTERVAL_DEFAULT = 3600;

    /// With the new state, whenever it changes.
    static inline constinit Event<CloudSaveState> stateChanged;
    /// At the end of `Disable`.
    static inline constinit Event<> onCloudSaveDisabled;
    /// When an update is asked for, before it runs.
    static inline constinit Event<> onCloudSaveUpdateStart;
    /// After an update that succeeded.
    static inline constinit Event<> onCloudSaveRestored;

    // State.
    static CloudSaveState state();
    /// Raises `stateChanged` only for a new value.
    static void SetState(CloudSaveState value);
    /// Why, while the state is `Error`.
    static CloudSaveErrorState errorState();
    static void SetErrorState(CloudSaveErrorState value);
    /// Whether cloud saving can be used on this device at all: not on a Kindle, nor while the settings switch it off.
    static bool isAvailable();
    static bool workingCopyCreated();
    /// The open conflict of the last update; null without one.
    static Shared<CloudSaveConflictResolver> conflictResolver();
    /// Which copy the open conflict's resolver recommends; `None` without a conflict.
    static CloudSaveRecommendation conflictRecommendation();
    static bool useSimulatedServer();
    /// The signed-in player's name, or the generic one.
    static std::string userName();
    /// Seconds.
    static std::int32_t appResumeTimeInterval();
    /// True once the start-up routine has finished; the loading screen waits for it.
    static bool initializedAtStartup();
    static bool loginRoutineInProgress();
    static bool appResumeRoutineInProgress();
    /// Until start-up has finished, and while a login or resume routine runs.
    static bool operationInProgress();
    static void SetConflictResolver(Shared<CloudSaveConflictResolver> resolver);
    static void SetInitializedAtStartup();
    static void SetLoginRoutineInProgress(bool value);
    static void SetAppResumeRoutineInProgress(bool value);
    /// For tests and tools: the working copy, null when there is none.
    static Shared<CloudWorkingCopy> workingCopy();

    // Operations.
    static void Init();
    static void RefreshState(bool calledFromInit);
    static void CreateWorkingCopy();
    static Shared<ICloudServer> CreateServer(const std::string& url, Shared<ITarvoAuth> tarvoAuth,
                                             Shared<TarvoSerializer> serializer);
    /// Of this build's version "a.b.c" as a × 1,000,000 + b × 1,000 + c; 0 for any other shape.
    static std::int32_t GetDataVersion();
    static std::int32_t GetDataVersion(const std::string& bundleVersion);
    static std::string GetSaveDir();
    static std::string GetCloudFilePath();
    static Shared<ICloudUserData> MakeUserData();
    static Shared<ICloudUserData> MakeNewUserData();
    /// Sends the cloud record now, blocking until the server answers or the request times out. Failures are logged.
    static void Commit();
    /// Whether there is something to commit, after bringing the summary up to date. Never while a download waits to be
    /// loaded, when the file holds progress that memory does not.
    static bool PrepareCommit();
    static void SetUserDataIfChanged(CloudWorkingCopy& workingCopy, const std::string& file,
                                     const Shared<ICloudUserData>& userData);
    static void SetStateActiveAndQueueCelebrationIfNeeded();
    /// After a failed commit, a copy that is merely out of date waits for the next update; after a failed update it is
    /// a failure like any other, for nothing syncs until an update succeeds.
    static void OnProccessUnsuccessful(bool updateFailed = false);
    /// ">10" from 10 s, else the whole seconds n as "n-n+1".
    static std::string PutInSecondBucket(Duration span);
    static bool IsLocalProfileAllowedToAutoResolve();
    static void HandleAccountMismatch();
    static void EnableAndInit();
    static void Disable(bool optedOut);
    static void OnSaveGameCorrupted(DataCorruptionType type);
    static void OnItemUpdated(const CloudItemUpdatedArgs& args);

    // Routines.
    /// The first frame's sign-in, peek and update; `operationInProgress` holds until it has ended.
    static Routine StartUpRoutine();
    /// The player switches cloud saving on.
    static Routine LoginRoutine(Callback<> onUpdateFinished, bool skipAuthenticate);
    static RoutineHandle Peek();
    static RoutineHandle UpdateAsync(Callback<> onFinished);
    static Routine StartRefreshIfRequired(Callback<> onFinished);
    static Routine CommitAsync();
    /// On a return to the foreground: syncs again once the interval has passed and the player is back in the menu.
    static void StartAppResume();

    static void Log(std::string_view /*message*/) {}
    static void LogError(std::string_view message);

private:
    static Routine PeekRoutine();
    static Routine UpdateRoutine(Callback<> onFinished);
    static Routine AppResumeRoutine();
    static bool AppResumeMayGoAhead();
    /// False when neither the bookkeeping on disk nor a fresh one could be opened.
    static bool OpenWorkingCopy();
    /// When the cloud record started afresh over a file that the working copy knows a revision of, the next update
    /// brings the player's progress back from the server, and nothing is committed over it before.
    static void TakeLostRecordFromServer();
    static void DropWorkingCopy();
    /// Only a cloud record's file, "cloud" alone or followed by an account tag, is the server's to sync.
    static bool IsSyncedName(std::string_view name);
    /// Only a copy that loads as a cloud record may replace one.
    static bool AcceptsDownload(std::string_view name, ByteView data);
};

}  // namespace zemlin
