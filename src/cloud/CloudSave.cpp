/*
 * Keeps the player's cloud record in step with a server and tracks the state of that syncing. Init
 * builds the working copy, and RefreshState derives the state from the save, the sign-in and that
 * copy; Commit then scans for changes and sends them. These steps share one State object, in which
 * a null working copy means that nothing can sync. A changed account, a damaged record and
 * switching off each have their own path, which clears, repairs or drops the working copy. A
 * downloaded file is not read here: OnItemUpdated queues a refresh that loads it.
 */
#include "cloud/CloudSave.h"

#include "analytics/Flurry.h"
#include "cloud/storage/CloudServer2.h"
#include "cloud/storage/CloudWorkingCopy.h"
#include "cloud/storage/SimulatedCloudServer.h"
#include "data/catalogues/Upgrades.h"
#include "data/score/ScoreMultiplierInfo.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/web/Web.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/time/CDateTime.h"
#include "meta/awards/AwardsManager.h"
#include "net/account/Auth.h"
#include "net/backend/InstallationInfo.h"
#include "net/backend/TarvoAuth.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/BoardManager.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/DataCorruptionType.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"
#include "storage/files/SafeFileSystem.h"
#include "storage/logging/QuexDebug.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/FileStorage.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

namespace {

constexpr int VERSION_PARTS = 3;
constexpr int MAX_VERSION_PART = 999;
// From this length on, PutInSecondBucket puts every duration into one bucket.
constexpr double BUCKET_LIMIT_SECONDS = 10;

// What the static methods share. The server, serializer and file systems are created as needed by
// CreateWorkingCopy and kept for later calls.
struct State {
    State();

    CloudSaveState state = CloudSaveState::Inactive;
    CloudSaveErrorState errorState = CloudSaveErrorState::Offline;
    bool isAvailable = false;
    // While false, operationInProgress reports the whole feature as busy.
    bool initializedAtStartup = false;
    bool loginRoutineInProgress = false;
    bool appResumeRoutineInProgress = false;
    std::int32_t dataVersion = CloudSave::DEFAULT_DATA_VERSION;
    Shared<ICloudServer> cloudServer;
    // Null until CreateWorkingCopy succeeds, and again after DropWorkingCopy.
    Shared<CloudWorkingCopy> workingCopy;
    Shared<CloudSaveConflictResolver> conflictResolver;
    Shared<TarvoSerializer> serializer;
    Shared<IInstallationInfo> installationInfo;
    Shared<SafeFileSystem> userFileSystem;
    Shared<SafeFileSystem> cloudFileSystem;
    // Set when the player enables cloud saving in this session, so a plain start with it already
    // enabled brings no popup.
    bool mayQueueCelebration = false;
};

constinit FirstUse<State> cloud;

State::State() {
    // Worked out once, when the object is built. A Kindle is out whatever the settings say;
    // elsewhere the online setting decides, and it is negated because it says "disabled".
    isAvailable = !DeviceUtility::isKindleDevice() &&
                  !Info::OnlineSettings::instance().GetValue(CloudSave::CLOUD_SAVE_DISABLED_KEY,
                                                             CloudSave::CLOUD_SAVE_DISABLED_DEFAULT);
}

/// The simulated server belongs to no account, so there every account counts as signed in.
bool IsAuthorized() {
    return Auth::isAuthorized() || CloudSave::useSimulatedServer();
}

std::string Decimal(std::int64_t value) {
    return std::to_string(value);
}

void SendEvent(const char* name, const char* key, const std::string& value) {
    Flurry::LogEventWithAParameter(name, key, value);
}

}  // namespace

// State.

CloudSaveState CloudSave::state() {
    return cloud->state;
}

// Listeners hear real changes only, and the new state is already stored when they are called.
void CloudSave::SetState(CloudSaveState value) {
    if (cloud->state == value) {
        return;
    }
    cloud->state = value;
    stateChanged.Raise(value);
}

CloudSaveErrorState CloudSave::errorState() {
    return cloud->errorState;
}

// Has a meaning only while the state is Error. It raises no event and is not reset when the state
// moves on.
void CloudSave::SetErrorState(CloudSaveErrorState value) {
    cloud->errorState = value;
}

bool CloudSave::isAvailable() {
    return cloud->isAvailable;
}

bool CloudSave::workingCopyCreated() {
    return static_cast<bool>(cloud->workingCopy);
}

Shared<CloudWorkingCopy> CloudSave::workingCopy() {
    return cloud->workingCopy;
}

Shared<CloudSaveConflictResolver> CloudSave::conflictResolver() {
    return cloud->conflictResolver;
}

void CloudSave::SetConflictResolver(Shared<CloudSaveConflictResolver> resolver) {
    cloud->conflictResolver = std::move(resolver);
}

void CloudSave::SetInitializedAtStartup() {
    cloud->initializedAtStartup = true;
}

void CloudSave::SetLoginRoutineInProgress(bool value) {
    cloud->loginRoutineInProgress = value;
}

void CloudSave::SetAppResumeRoutineInProgress(bool value) {
    cloud->appResumeRoutineInProgress = value;
}

CloudSaveRecommendation CloudSave::conflictRecommendation() {
    const Shared<CloudSaveConflictResolver> resolver = cloud->conflictResolver;
    return resolver ? resolver->recommendation() : CloudSaveRecommendation::None;
}

bool CloudSave::useSimulatedServer() {
    // Either switch is enough: the constant, which counts in the editor only, or the text setting,
    // which counts as off when it does not parse as a boolean.
    return (USE_SIMULATED_SERVER_IN_EDITOR && SystemFacts::Current().IsEditor()) ||
           TryParseBool(USE_SIMULATED_SERVER.Get()).value_or(false);
}

std::string CloudSave::userName() {
    const std::string name = Auth::displayName();
    return name.empty() ? Strings::Get("PLAYER_GENERIC_NAME") : name;
}

std::int32_t CloudSave::appResumeTimeInterval() {
    return Info::OnlineSettings::instance().GetValue(CLOUD_SAVE_APP_RESUME_TIME_INTERVAL_KEY,
                                                     CLOUD_SAVE_APP_RESUME_INTERVAL_DEFAULT);
}

bool CloudSave::initializedAtStartup() {
    return cloud->initializedAtStartup;
}

bool CloudSave::loginRoutineInProgress() {
    return cloud->loginRoutineInProgress;
}

bool CloudSave::appResumeRoutineInProgress() {
    return cloud->appResumeRoutineInProgress;
}

bool CloudSave::operationInProgress() {
    // Busy until SetInitializedAtStartup has been called, then during a login or resume routine.
    // PrepareCommit does not look at this; it asks the working copy whether an operation is
    // running.
    return !cloud->initializedAtStartup || cloud->loginRoutineInProgress || cloud->appResumeRoutineInProgress;
}

void CloudSave::LogError(std::string_view message) {
    QuexDebug::LogError(std::string("[CloudSave] ").append(message));
}

// Set-up.

std::int32_t CloudSave::GetDataVersion() {
    return GetDataVersion(DeviceUtility::GetBundleVersion());
}

// Packs three parts into one number with three decimal digits for each, so that versions compare
// as integers. "1.12.3" goes 1, then 1 * 1000 + 12 = 1012, then 1012 * 1000 + 3 = 1012003. A part
// that is no number counts as 0, while a wrong count of parts or a part above 999 gives 0 for the
// whole version.
std::int32_t CloudSave::GetDataVersion(const std::string& bundleVersion) {
    const std::vector<std::string> parts = Text::Split(bundleVersion, '.');
    if (parts.size() != VERSION_PARTS) {
        LogError(Format("Bundle version was split into {0}. This should NOT happen, expected 3.", parts.size()));
        return 0;
    }
    std::int32_t version = 0;
    for (const std::string& part : parts) {
        const std::int32_t number = TryParseNumber<std::int32_t>(part).value_or(0);
        // The limit keeps a part from spilling into the one before it, and the largest result,
        // 999999999, still fits in 32 bits.
        if (number > MAX_VERSION_PART) {
            LogError("Individual components of version code is higher larger than maximum allowed.");
            return 0;
        }
        version = version * (MAX_VERSION_PART + 1) + number;
    }
    return version;
}

std::string CloudSave::GetSaveDir() {
    return SaveManager::SAVE_PATH();
}

std::string CloudSave::GetCloudFilePath() {
    return SaveManager::GetCloudFileFullPath();
}

Shared<ICloudServer> CloudSave::CreateServer(const std::string& url, Shared<ITarvoAuth> tarvoAuth,
                                             Shared<TarvoSerializer> serializer) {
    // The simulated server needs neither address nor sign-in, so the arguments go unused here.
    if (useSimulatedServer()) {
        return SharedFrom(&SimulatedCloudServer::instance());
    }
    return MakeShared<CloudServer2>(WebAddress::TryParse(url), std::move(tarvoAuth), std::move(serializer));
}

// Creates only the pieces that are still missing, so it can be called again after a failure and
// goes on where it stopped. The sign-in object is made even when cloud saving is unavailable.
void CloudSave::CreateWorkingCopy() {
    Auth::CreateTarvoAuth();
    if (!cloud->isAvailable) {
        return;
    }
    // Comes first because the server, the installation's storage and the working copy are all
    // given this serializer.
    if (!cloud->serializer) {
        cloud->serializer = MakeShared<TarvoSerializer>();
    }
    if (!cloud->cloudServer) {
        const std::string url =
            Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_CLOUD_URL_KEY, DEFAULT_CLOUD_BASE_URL.Get());
        try {
            cloud->cloudServer = CreateServer(url, Auth::tarvoAuth(), cloud->serializer);
        } catch (const std::exception& error) {
            LogError(Format("No cloud-save service at \"{0}\": {1}", url, std::string(error.what())));
            return;
        }
    }
    if (!cloud->userFileSystem) {
        cloud->userFileSystem = MakeShared<SafeFileSystem>(DeviceUtility::GetUserDataPath());
    }
    if (!cloud->installationInfo) {
        cloud->installationInfo = MakeShared<InstallationInfo>(
            MakeShared<BsonFileStorage>(cloud->userFileSystem, cloud->serializer), SystemFacts::Current().deviceId);
    }
    if (!cloud->cloudFileSystem) {
        cloud->cloudFileSystem = MakeShared<SafeFileSystem>(GetSaveDir());
    }
    // Has to be set before OpenWorkingCopy, which reads it from the shared state, as it does the
    // server, the file system and the installation's id.
    cloud->dataVersion = GetDataVersion();
    if (!cloud->workingCopy) {
        if (!OpenWorkingCopy()) {
            return;
        }
        // Inside the branch for a new working copy, so a repeated call does not add the handler a
        // second time.
        cloud->workingCopy->itemUpdated.Add(&CloudSave::OnItemUpdated);
        cloud->workingCopy->acceptsData = &CloudSave::AcceptsDownload;
        try {
            cloud->workingCopy->AcceptOnly(&CloudSave::IsSyncedName);
        } catch (const CloudException& error) {
            LogError(error.what());  // What it forgot is forgotten in memory, and on disk at the next save.
        }
    }
    // Without a tag there is no account to describe the progress for; PrepareCommit refuses on the
    // same condition.
    if (!Auth::tarvoTag().empty()) {
        try {
            cloud->workingCopy->SetUserData(GetCloudFilePath(), MakeUserData());
        } catch (const CloudException& error) {
            LogError(error.what());  // A full or read-only disk: the next commit tries again.
        }
    }
}

// Tries twice: first with the bookkeeping on disk, then with none. A failed try leaves the shared
// pointer as it was, because the assignment comes after the construction, and false tells
// CreateWorkingCopy to stop before it uses the pointer.
bool CloudSave::OpenWorkingCopy() {
    const auto open = [] {
        cloud->workingCopy =
            MakeShared<CloudWorkingCopy>(cloud->dataVersion, cloud->cloudServer, cloud->cloudFileSystem,
                                         cloud->serializer, cloud->installationInfo->id());
    };
    try {
        open();
        return true;
    } catch (const std::exception& error) {
        LogError(std::string("Could not open the working copy: ") + error.what());
    }
    // Damaged bookkeeping would switch cloud saving off for good. Without it every file counts as new, so the next
    // update compares it with the server's copy and nothing is lost.
    try {
        CloudWorkingCopy::DeleteWorkingCopy(*cloud->cloudFileSystem);
        open();
        return true;
    } catch (const std::exception& error) {
        LogError(std::string("Could not start the working copy afresh: ") + error.what());
        return false;
    }
}

void CloudSave::TakeLostRecordFromServer() {
    const Shared<CloudWorkingCopy> workingCopy = cloud->workingCopy;
    // Does nothing when a record did load, since the server's copy would then replace progress the
    // player still has.
    if (!workingCopy || SaveManager::cloudRecordLoaded()) {
        return;
    }
    try {
        workingCopy->TakeFromServer(GetCloudFilePath());
    } catch (const CloudException& error) {
        LogError(error.what());
    }
}

// Accepts the prefix alone, as all_of is true for an empty rest, or the prefix followed by letters
// and digits. A dot or a dash after the prefix is refused. The cast is needed because isalnum is
// undefined for negative characters.
bool CloudSave::IsSyncedName(std::string_view name) {
    const std::string_view prefix = SaveManager::CLOUD_FILE_PREFIX;
    return name.starts_with(prefix) && std::ranges::all_of(name.substr(prefix.size()), [](char character) {
               return std::isalnum(static_cast<unsigned char>(character)) != 0;
           });
}

// Judges a download by its bytes alone, so a file under the right name is still refused when it is
// no cloud record.
bool CloudSave::AcceptsDownload(std::string_view /*name*/, ByteView data) {
    return SaveManager::IsCloudRecordFile(data);
}

// Needs a working copy to be there. The handler comes off first because others may still hold a
// reference, and the old object's events must not reach this class any more.
void CloudSave::DropWorkingCopy() {
    cloud->workingCopy->itemUpdated.Remove(&CloudSave::OnItemUpdated);
    cloud->workingCopy = nullptr;
}

void CloudSave::Init() {
    if (!cloud->isAvailable) {
        return;
    }
    if (PreferencesSave::cloudSaveOptedOut()) {
        // An opt-out implies that the feature was once in use, so that is recorded even though
        // nothing is started.
        UserSave::SetCloudSaveEverEnabled(true);
        SetState(CloudSaveState::OptedOut);
        return;
    }
    if (!Auth::isInitialized()) {
        SetState(CloudSaveState::Error);
        SetErrorState(CloudSaveErrorState::Unauthenticated);
        return;
    }
    // Once the peek has succeeded, a player who has not enabled cloud saving needs no working
    // copy. Before that one is created all the same, and RefreshState then reports Inactive.
    if (!UserSave::cloudSaveEnabled() && UserSave::hasCloudSaveSuccessfullyPeeked()) {
        return;
    }
    CreateWorkingCopy();
    RefreshState(true);
}

// The first condition that holds decides, so the order matters: an opt-out outranks everything,
// and the null check comes before the working copy is used. A mismatch leads through
// HandleAccountMismatch back to Init, and so to this method again.
void CloudSave::RefreshState(bool calledFromInit) {
    const Shared<CloudWorkingCopy> workingCopy = cloud->workingCopy;
    if (PreferencesSave::cloudSaveOptedOut()) {
        SetState(CloudSaveState::OptedOut);
    } else if (!UserSave::cloudSaveEnabled() || !workingCopy) {
        SetState(CloudSaveState::Inactive);
    } else if (!IsAuthorized()) {
        SetState(CloudSaveState::Error);
        SetErrorState(CloudSaveErrorState::Unauthenticated);
    } else if (workingCopy->isIncompatible()) {
        SetState(CloudSaveState::Error);
        SetErrorState(CloudSaveErrorState::GameOutdated);
    } else if (workingCopy->isAccountMismatch()) {
        HandleAccountMismatch();
    } else if (calledFromInit) {
        // A start goes straight to Active, without a chance of the celebration popup.
        SetState(CloudSaveState::Active);
        UserSave::SetCloudSaveEverEnabled(true);
    } else {
        SetStateActiveAndQueueCelebrationIfNeeded();
    }
}

// Summaries.

Shared<ICloudUserData> CloudSave::MakeUserData() {
    using Keys = CloudSaveConflictResolver::UserData;
    // Sums up the progress in memory as text. The keys have to match those of MakeNewUserData,
    // because IsLocalProfileAllowedToAutoResolve looks each of them up here.
    auto userData = MakeShared<CloudUserData>();
    userData->Add(Keys::MULTIPLIER_KEY, Decimal(ScoreMultiplierInfo::rawMultiplier()));
    userData->Add(Keys::HIGHSCORE_KEY, Decimal(PlayerSave::highScore()));
    userData->Add(Keys::KEYS_KEY, Decimal(InventorySave::keys()));
    userData->Add(Keys::UPGRADES_KEY, Decimal(Upgrades::CountUpgradeTiers()));
    userData->Add(Keys::AWARDS_KEY,
                  Format(Culture::Current(), "{0:0}", AwardsManager::instance().GetAwardsPercentageComplete()));
    userData->Add(Keys::CHARACTERS_KEY, Decimal(static_cast<std::int64_t>(InventorySave::unlockedCharacters().size())));
    userData->Add(Keys::BOARD_KEY, Decimal(static_cast<std::int64_t>(InventorySave::unlockedBoards().size())));
    userData->Add(Keys::OUTFITS_KEY, Decimal(InventorySave::GetOutfitCount()));
    userData->Add(Keys::BOARDTHEMES_KEY, Decimal(BoardManager::CountBoardThemesUnlocked()));
    return userData;
}

Shared<ICloudUserData> CloudSave::MakeNewUserData() {
    using Keys = CloudSaveConflictResolver::UserData;
    // The summary of a profile nobody has played yet: multiplier 1, five keys, one character and
    // nothing else. If the game's starting values change, these have to follow, or a new profile
    // no longer counts as new.
    static constexpr std::pair<const char*, const char*> NEW_PROFILE[] = {
        {Keys::MULTIPLIER_KEY, "1"}, {Keys::HIGHSCORE_KEY, "0"}, {Keys::KEYS_KEY, "5"},
        {Keys::UPGRADES_KEY, "0"},   {Keys::AWARDS_KEY, "0"},    {Keys::CHARACTERS_KEY, "1"},
        {Keys::BOARD_KEY, "0"},      {Keys::OUTFITS_KEY, "0"},   {Keys::BOARDTHEMES_KEY, "0"},
    };
    auto userData = MakeShared<CloudUserData>();
    for (const auto& [key, value] : NEW_PROFILE) {
        userData->Add(key, value);
    }
    return userData;
}

bool CloudSave::IsLocalProfileAllowedToAutoResolve() {
    // Only a profile that the peek routine enabled has to prove that it is still unplayed; any
    // other may resolve by itself.
    if (!UserSave::cloudSaveEnabledByPeekRoutine()) {
        return true;
    }
    const CloudUserDataMap current = MakeUserData()->Entries();
    const CloudUserDataMap fresh = MakeNewUserData()->Entries();
    const bool isIos = PlatformManager::Get() == PlatformKind::iOS;
    for (const auto& [key, value] : fresh) {
        // On iPhone the high score is left out of the comparison, so a score alone does not make
        // the profile count as played.
        if (isIos && key == CloudSaveConflictResolver::UserData::HIGHSCORE_KEY) {
            continue;
        }
        const std::string* now = FindUserDataValue(current, key);
        // Compared as text, and a missing entry counts as a difference. Five keys give "5" on both
        // sides; after one is spent, "4" against "5" ends the search with false.
        if (!now || *now != value) {
            return false;
        }
    }
    return true;
}

// Leaves the item alone when its stored summary holds the same values. Without an item or an
// earlier summary there is nothing to compare, and the new one is written.
void CloudSave::SetUserDataIfChanged(CloudWorkingCopy& workingCopy, const std::string& file,
                                     const Shared<ICloudUserData>& userData) {
    const Shared<CloudWorkingCopy::LocalItem> item = workingCopy.GetItem(file);
    const Shared<ICloudUserData> old = item ? item->userData() : nullptr;
    if (old && userData) {
        const CloudUserDataMap& before = old->Entries();
        const CloudUserDataMap& after = userData->Entries();
        // The sizes are compared first because std::equal reads as many entries from the second
        // map as the first one has.
        const bool same = before.size() == after.size() &&
                          std::equal(before.begin(), before.end(), after.begin(),
                                     [](const auto& a, const auto& b) { return a.second == b.second; });
        if (same) {
            return;
        }
    }
    workingCopy.SetUserData(file, userData);
}

// Commits.

std::string CloudSave::PutInSecondBucket(Duration span) {
    // Groups durations for analytics: 0.2 seconds give "0-1", 3.7 give "3-4", 9.9 give "9-10", and
    // exactly 10 already gives ">10".
    const double seconds = span.InSeconds();
    if (seconds >= BUCKET_LIMIT_SECONDS) {
        return ">10";
    }
    const auto whole = static_cast<std::int64_t>(seconds);
    return Format("{0}-{1}", whole, whole + 1);
}

bool CloudSave::PrepareCommit() {
    const Shared<CloudWorkingCopy> workingCopy = cloud->workingCopy;
    const CloudSaveState current = cloud->state;
    // Every condition here refuses without changing anything. While the record is held or a
    // refresh runs, memory may still have the progress from before a download, and a summary made
    // from it would not describe the new file.
    if (!workingCopy || workingCopy->operationInProcess() || current == CloudSaveState::Inactive ||
        current == CloudSaveState::OptedOut || current == CloudSaveState::Error ||
        current == CloudSaveState::Conflict || PreferencesSave::cloudSaveOptedOut() || Auth::tarvoTag().empty() ||
        SaveManager::cloudRecordHeld() || AppRefreshHandler::refreshInProgress()) {
        return false;
    }
    // The summary is renewed and the files are scanned before isModified is asked, so that its
    // answer covers both.
    SetUserDataIfChanged(*workingCopy, GetCloudFilePath(), MakeUserData());
    workingCopy->ScanForLocalModifications();
    return workingCopy->isModified();
}

void CloudSave::Commit() {
    // Taken before the preparation, so the reported time includes the scan. The "Started" event is
    // sent only when there is something to commit.
    const DateTime start = CDateTime::UtcNow();
    try {
        if (!PrepareCommit()) {
            return;
        }
        SendEvent("CloudSave Commit", "Started", "");
        cloud->workingCopy->Commit();
        if (UserSave::cloudSaveEnabled()) {
            SetStateActiveAndQueueCelebrationIfNeeded();
        }
        SendEvent("CloudSave Commit", "SuccessTime", PutInSecondBucket(CDateTime::UtcNow() - start));
    } catch (const std::exception& error) {
        SendEvent("CloudSave Commit error", "error_message", error.what());
        OnProccessUnsuccessful();
        SendEvent("CloudSave Commit", "FailTime", PutInSecondBucket(CDateTime::UtcNow() - start));
    }
}

void CloudSave::SetStateActiveAndQueueCelebrationIfNeeded() {
    // Needs both the flag of this session and the marker in the save, which is set along with the
    // popup, so it is shown once to a player.
    if (cloud->mayQueueCelebration && !UserSave::hasCloudSaveCelebrationBeenShown()) {
        UserSave::SetHasCloudSaveCelebrationBeenShown(true);
        Navigation::PushPopup(UIScreens::CLOUDSAVE_CELEBRATION_POPUP);
        cloud->mayQueueCelebration = false;
    }
    SetState(CloudSaveState::Active);
}

void CloudSave::OnProccessUnsuccessful(bool updateFailed) {
    const Shared<CloudWorkingCopy> workingCopy = cloud->workingCopy;
    if (!workingCopy) {
        return;
    }
    // Offline also stands for a failure that none of the cases below explains, even when there is
    // a network.
    CloudSaveErrorState reason = CloudSaveErrorState::Offline;
    if (Web::CurrentReachability() == Reachability::None) {
        reason = CloudSaveErrorState::Offline;
    } else if (!IsAuthorized()) {
        reason = CloudSaveErrorState::Unauthenticated;
    } else if (workingCopy->isIncompatible()) {
        reason = CloudSaveErrorState::GameOutdated;
    } else if (workingCopy->isAccountMismatch()) {
        HandleAccountMismatch();
        // A running operation leaves the state alone. So does a copy that is merely behind the
        // server, as an update can still bring it level; it becomes an error once that update has
        // failed.
        return;
    } else if (workingCopy->operationInProcess() || (workingCopy->isOutOfDate() && !updateFailed)) {
        return;
    }
    SetState(CloudSaveState::Error);
    SetErrorState(reason);
}

// Switching.

void CloudSave::HandleAccountMismatch() {
    // Starts over for the account now signed in. The bookkeeping is cleared on disk before the
    // object is dropped, and Init then opens a new working copy and settles the state.
    // RefreshState and OnProccessUnsuccessful hold their own reference, so the old object lives
    // until they return.
    if (const Ref<SocialManager> social = SocialManager::instance(); social && social->facebookIsLoggedIn()) {
        social->FacebookLogout();
    }
    try {
        cloud->workingCopy->Clear(true);
    } catch (const CloudException& error) {
        // The old account's bookkeeping is still on disk, and a fresh working copy would open it again. Nothing
        // syncs until a later start or resume manages to clear it.
        LogError(error.what());
        DropWorkingCopy();
        SetState(CloudSaveState::Error);
        SetErrorState(CloudSaveErrorState::Offline);
        return;
    }
    DropWorkingCopy();
    Init();
}

void CloudSave::EnableAndInit() {
    // The markers are set before Init, which returns early for a player who has peeked but not
    // enabled cloud saving.
    UserSave::SetCloudSaveEnabled(true);
    UserSave::SetCloudSaveEverEnabled(true);
    UserSave::SetHasCloudSaveSuccessfullyPeeked(true);
    // Init itself does not celebrate. The popup waits for a successful commit or a later refresh
    // of the state.
    cloud->mayQueueCelebration = true;
    Init();
}

void CloudSave::Disable(bool optedOut) {
    // Cleared first, so that RefreshState at the end arrives at Inactive, or at OptedOut when the
    // player chose that.
    UserSave::SetCloudSaveEnabled(false);
    if (optedOut) {
        PreferencesSave::SetCloudSaveOptedOut(true);
        // Navigation may not exist yet when this runs, and then the opt-out goes without its
        // slide-in.
        if (Navigation::IsInstanced()) {
            SlideIn slideIn;
            slideIn.type = SlideInData::SlideInType::CloudSave;
            slideIn.cloudSaveState = CloudSaveState::OptedOut;
            Navigation::QueueSlideIn(slideIn);
        }
        Auth::Reset();
        Auth::SignOut();
    }
    if (cloud->workingCopy) {
        // A running operation is aborted before the reference goes, since dropping the reference
        // alone need not end it.
        cloud->workingCopy->Abort();
        DropWorkingCopy();
        // Forgotten so that the next CreateWorkingCopy builds a server with the sign-in object of
        // that time. The other pieces are kept.
        cloud->cloudServer = nullptr;
    }
    RefreshState(false);
    // Raised last, so listeners find the working copy gone and the state settled.
    onCloudSaveDisabled.Raise();
}

// Prepares the working copy for any kind of corruption, but goes on only for a damaged cloud
// record. If no record could be loaded, the server's copy is fetched; if an older one was loaded,
// its file is reset where the working copy counts it as added.
void CloudSave::OnSaveGameCorrupted(DataCorruptionType type) {
    if (PreferencesSave::cloudSaveOptedOut()) {
        return;  // Nothing of an opted-out player's goes to the cloud, nor comes from it.
    }
    try {
        CreateWorkingCopy();
    } catch (const std::exception& error) {
        // The save store is loading: whatever fails here must not stop it.
        LogError(std::string("Could not prepare the working copy: ") + error.what());
        return;
    }
    const Shared<CloudWorkingCopy> workingCopy = cloud->workingCopy;
    if (!workingCopy || type != DataCorruptionType::CloudDataCorruption) {
        return;
    }
    if (!SaveManager::cloudRecordLoaded()) {
        TakeLostRecordFromServer();
        return;
    }
    // An older copy took the damaged one's place: it goes up as a change of its own, or meets the server's in a
    // conflict.
    const std::string file = GetCloudFilePath();
    if (workingCopy->IsFileAdded(file)) {
        try {
            workingCopy->ResetFile(file);
        } catch (const CloudException& error) {
            LogError(error.what());
        }
    }
}

// Runs when the working copy reports an updated item, as CreateWorkingCopy hooked it up. Until the
// reload, the hold also makes PrepareCommit refuse.
void CloudSave::OnItemUpdated(const CloudItemUpdatedArgs& /*args*/) {
    // The refresh loads the new file a frame or more later; a pause before that must not save the old progress.
    SaveManager::HoldCloudRecordUntilReload();
    AppRefreshHandler::QueueAppRefresh();
}

}  // namespace zemlin
