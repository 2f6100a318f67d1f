/*
 * Keeps one SaveGame active and decides, when the account tag changes, whether the progress in
 * memory moves along or that account's own file is opened. The shared store sets itself up on
 * first use: folder, event handlers, then SetupSaveGame, which opens the files. Init loads them
 * again, runs the migrators and announces the change. Sign-ins reach SetupSaveGame through
 * OnAuthenticated, and refreshes with the Data flag lead back to Init.
 */
#include "save/store/SaveManager.h"

#include <utility>

#include "cloud/CloudSave.h"
#include "data/globals/Globals.h"
#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "net/account/Auth.h"
#include "net/account/TarvoTag.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "save/migration/PlayerInfoMigrator.h"
#include "save/migration/PlayerPrefsMigrator.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/ProgressLossLog.h"
#include "save/store/SaveGame.h"
#include "storage/files/FileUtil.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

struct Store {
    void Initialize();
    void LoadActive();
    void Open(const std::string& cloudPath);

    std::string savePath;
    Shared<SaveGame> activeSaveGame;
    bool hasInited = false;
    bool isLoading = false;  ///< Whoever hears of a failed load may use a facade, which must not start another.
};

constinit FirstUse<Store> store;

void Store::Initialize() {
    savePath = Paths::Combine(DeviceUtility::GetUserDataPath(), SaveManager::SAVE_FOLDER_NAME);
    SaveManager::CreateSaveFolderIfNeeded(savePath);
    Auth::authenticated.Add(&SaveManager::OnAuthenticated);
    AppRefreshHandler::refresh.Add(&SaveManager::OnAppRefresh);
    // Must come before SetupSaveGame: the SaveGame made there is given this event, and a handler
    // added later would not hear of a damaged file found by the first load.
    SaveManager::saveGameCorrupted.Add(&CloudSave::OnSaveGameCorrupted);
    ProgressLossLog::Init();
    SaveManager::SetupSaveGame(false);
}

void Store::LoadActive() {
    const Shared<SaveGame> game = activeSaveGame;  // A handler may make another one active.
    // Loads can nest when a handler opens another SaveGame. The earlier value is put back instead
    // of false, so that the inner load does not clear the flag while the outer one still runs.
    const bool wasLoading = std::exchange(isLoading, true);
    try {
        game->Load();
    } catch (...) {
        isLoading = wasLoading;
        throw;
    }
    isLoading = wasLoading;
}

void Store::Open(const std::string& cloudPath) {
    // The new SaveGame becomes active before it loads, so that a corruption handler that asks for
    // ActiveSaveGame gets this one, not the one before it or null.
    activeSaveGame = MakeShared<SaveGame>(SaveManager::LOCAL_FILE_PATH(), cloudPath, SaveManager::saveGameCorrupted);
    LoadActive();
}

/// Whether a save of the record at the path, or the copy before one, lies on the disk.
bool AnyCopyExists(const std::string& path) {
    return !FileUtil::GetFilesForPath(path, /*slotsOnly=*/false).empty() || Files::Exists(path + FileUtil::OLD_SUFFIX);
}

std::string CloudPathOf(const std::string& tag) {
    // An empty tag is let through and gives the bare name "cloud", the file used while no account
    // is known.
    if (!tag.empty() && !IsValidTarvoTag(tag)) {
        throw ArgumentError("This account tag cannot be part of a file name.");
    }
    return Paths::Combine(SaveManager::SAVE_PATH(), SaveManager::CLOUD_FILE_PREFIX + tag);
}

}  // namespace

const std::string& SaveManager::SAVE_PATH() {
    return store->savePath;
}

std::string SaveManager::LOCAL_FILE_PATH() {
    return Paths::Combine(SAVE_PATH(), LOCAL_FILE);
}

void SaveManager::Init() {
    // When Init runs again for a refresh, unsaved changes survive this, because a record whose
    // file is as last seen is not replaced.
    Load();
    // Set before the migrators run: while it is false, any call of ActiveSaveGame from them would
    // start Init again.
    store->hasInited = true;
    if (PlayerInfoMigrator::CanMigrate()) {
        PlayerInfoMigrator::Migrate();
    }
    if (PlayerPrefsMigrator::CanMigrate()) {
        PlayerPrefsMigrator::Migrate();
    }
    saveGameChanged.Raise();
}

bool SaveManager::hasInited() {
    return store->hasInited;
}

void SaveManager::Load() {
    store->LoadActive();
}

bool SaveManager::Save() {
    const bool written = store->activeSaveGame->Save();
    // Raised after a failed write as well, so a listener cannot take it as proof that the files
    // are up to date.
    saveComplete.Raise();
    return written;
}

bool SaveManager::IsCloudRecordFile(ByteView file) {
    return SaveDataCore::WouldLoad(file, TypeOf<CloudData>());
}

bool SaveManager::cloudRecordLoaded() {
    return store->activeSaveGame && store->activeSaveGame->cloudLoaded();
}

void SaveManager::HoldCloudRecordUntilReload() {
    if (store->activeSaveGame) {
        store->activeSaveGame->HoldCloudUntilLoad();
    }
}

bool SaveManager::cloudRecordHeld() {
    return store->activeSaveGame && store->activeSaveGame->cloudHeld();
}

SaveGame& SaveManager::ActiveSaveGame() {
    // During a load the records are handed out as they stand, even before Init has finished;
    // calling Init here would start a second load inside the first.
    if (!store->hasInited && !store->isLoading) {
        if (!PlatformManager::IsEditor()) {
            QuexDebug::LogError("SaveManager lazy initialized while not in editor - this should not happen! " +
                                Console::StackTrace());
        }
        Init();
    }
    return *store->activeSaveGame;
}

std::string SaveManager::GetSavedTarvoTag() {
    const std::string tag = Preferences::Text(LAST_USED_TARVOTAG_KEY);
    return IsValidTarvoTag(tag) ? tag : "";
}

std::string SaveManager::GetOldTarvoTags() {
    return Preferences::Text(OLD_TARVOTAGS_KEY);
}

void SaveManager::SaveTarvoTag(const std::string& tag) {
    // With "A" in the history and "B" saved, saving "C" makes the history "A, B" and the saved tag
    // "C". Saving "C" again leaves the history alone.
    if (const std::string savedTag = GetSavedTarvoTag(); tag != savedTag) {
        const std::string oldTags = GetOldTarvoTags();
        Preferences::SetText(OLD_TARVOTAGS_KEY, oldTags.empty() ? savedTag : oldTags + ", " + savedTag);
    }
    Preferences::SetText(LAST_USED_TARVOTAG_KEY, tag);
    Preferences::Flush();
}

std::string SaveManager::GetTarvoTag() {
    const std::string tag = Auth::tarvoTag();
    return !tag.empty() && IsValidTarvoTag(tag) ? tag : GetSavedTarvoTag();
}

std::string SaveManager::GetCurrentCloudFilename() {
    return CLOUD_FILE_PREFIX + GetSavedTarvoTag();
}

std::string SaveManager::GetCloudFileFullPath(const std::string& tag) {
    return CloudPathOf(tag.empty() ? GetTarvoTag() : tag);
}

// With no saved tag, signing in as "A" moves the record to "cloudA", unless a copy of that file
// exists, which is then opened instead. Going from "A" to "B" opens "cloudB", or writes the
// progress of "A" there if shouldRemigrate is set.
void SaveManager::SetupSaveGame(bool shouldRemigrate, const std::string& fakeTag) {
    const std::string tag = fakeTag.empty() ? GetTarvoTag() : fakeTag;
    const std::string cloudPath = CloudPathOf(tag);
    const std::string savedTag = GetSavedTarvoTag();
    const bool firstTime = savedTag.empty() && !tag.empty();
    // A first binding to an account that already has its file here means that the saved tag was lost, and that file
    // holds the player's progress: moving the record that was open before the sign-in would write over it.
    const bool tagLost = firstTime && AnyCopyExists(cloudPath);
    const bool migrates = (shouldRemigrate || firstTime) && !tagLost;
    if (migrates) {
        MigrateCloudSaveFile(CloudPathOf(savedTag), cloudPath);
        saveFileMigrated.Raise(firstTime, shouldRemigrate);
    } else {
        if (store->activeSaveGame) {
            // Open replaces this SaveGame, and changes held only in memory would go with it.
            store->activeSaveGame->Save();
        }
        store->Open(cloudPath);
    }

    // Comes after the files are bound, so that an exception above leaves the old tag in place. The
    // comparison below relies on savedTag having been read before this.
    SaveTarvoTag(tag);
    saveGameChanged.Raise();
    if (tag == savedTag) {
        return;
    }
    if (!migrates) {
        accountSwitched.Raise();
    }
    StartAppRefreshIfReady();
}

void SaveManager::MigrateCloudSaveFile(const std::string& oldPath, const std::string& newPath) {
    if (!store->activeSaveGame) {
        store->Open(oldPath);
    }
    // Unless the cloud record is held, the old file gets the latest state first; MigrateToCloud
    // then turns the record to the new path, and later saves go there.
    store->activeSaveGame->Save();
    store->activeSaveGame->MigrateToCloud(newPath);
}

void SaveManager::StartAppRefreshIfReady() {
    if (CloudSave::operationInProgress()) {
        AppRefreshHandler::QueueAppRefresh();
    } else {
        AppRefreshHandler::StartRefresh(RefreshType::UI | RefreshType::Data);
    }
}

void SaveManager::CreateSaveFolderIfNeeded(const std::string& folder) {
    Files::CreateFolder(folder);
}

void SaveManager::OnAuthenticated() {
    if (GetTarvoTag() != GetSavedTarvoTag() && !PreferencesSave::cloudSaveOptedOut()) {
        // The flag is negated: until cloud saving has been enabled once, the progress in memory
        // moves to the account that signs in, except where SetupSaveGame finds that the saved tag
        // was lost.
        SetupSaveGame(!UserSave::cloudSaveEverEnabled());
    }
}

void SaveManager::OnAppRefresh(RefreshType type) {
    if (AppRefreshHandler::HasFlag(type, RefreshType::Data)) {
        Init();
    }
}

namespace {

bool DebugDeletionAllowed() {
    if (!Globals::DEBUG) {
        QuexDebug::LogError("DEBUG is not enabled - you cannot delete files with current project settings!");
    }
    return Globals::DEBUG;
}

/// Over the same files, but never loaded: every record at its defaults.
void StartAfresh() {
    // With nothing loaded, the records have no last written content to compare with, so the next
    // Save writes them even at their defaults.
    store->activeSaveGame = MakeShared<SaveGame>(SaveManager::LOCAL_FILE_PATH(), SaveManager::GetCloudFileFullPath(),
                                                 SaveManager::saveGameCorrupted);
    SaveManager::saveGameChanged.Raise();
}

/// The copy before the current one too, which a start would otherwise fall back to.
void DeleteCopies(const std::string& path) {
    std::vector<std::string> files = FileUtil::GetFilesForPath(path, /*slotsOnly=*/false);
    if (const std::string old = path + FileUtil::OLD_SUFFIX; Files::Exists(old)) {
        files.push_back(old);
    }
    for (const std::string& file : files) {
        Files::Delete(file);
        QuexDebug::Log("File deleted: " + Paths::Full(file));
    }
}

}  // namespace

void SaveManager::DeleteFolderDebug() {
    if (DebugDeletionAllowed() && Files::FolderExists(SAVE_PATH())) {
        Files::DeleteFolder(SAVE_PATH(), /*recursive=*/true);
        StartAfresh();
    }
}

void SaveManager::DeleteFilesDebug(bool deleteLocal, bool deleteCloud) {
    if (!DebugDeletionAllowed()) {
        return;
    }
    if (deleteLocal) {
        DeleteCopies(LOCAL_FILE_PATH());
    }
    if (deleteCloud) {
        DeleteCopies(GetCloudFileFullPath());
    }
    StartAfresh();
}

void SaveManager::DebugSaveGameChange(const std::string& fakeTag) {
    SetupSaveGame(false, fakeTag);
    OnAuthenticated();
}

}  // namespace zemlin
