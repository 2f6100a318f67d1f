#pragma once

#include <string>

#include "engine/runtime/Bytes.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"
#include "save/store/DataCorruptionType.h"

namespace zemlin {

class SaveGame;
enum class RefreshType : int;

/// Owns the player's persistent state: the records of the active account, in the folder "Save".
///
/// The rest of the game reads and changes them in memory through the facades in save/facades, and calls `Save` after
/// whatever must not be lost. The local record belongs to the device. The cloud record belongs to a backend account,
/// and every account that was ever used here keeps a file of its own, named after its tag.
///
/// Main thread only. The first call of anything here loads the files.
class SaveManager {
public:
    static constexpr const char* LOCAL_FILE = "local";
    static constexpr const char* CLOUD_FILE_PREFIX = "cloud";
    static constexpr const char* SAVE_FOLDER_NAME = "Save";
    static constexpr const char* LAST_USED_TARVOTAG_KEY = "CloudSaveLastUsedTarvoTag";
    static constexpr const char* OLD_TARVOTAGS_KEY = "CloudSaveOldTarvoTags";

    static inline constinit Event<> saveGameChanged;
    /// A save game tells only those who had subscribed when it was made.
    static inline constinit Event<DataCorruptionType> saveGameCorrupted;
    static inline constinit Event<bool /*firstTime*/, bool /*remigrated*/> saveFileMigrated;
    static inline constinit Event<> accountSwitched;
    static inline constinit Event<> saveComplete;

    static const std::string& SAVE_PATH();
    static std::string LOCAL_FILE_PATH();

    /// Loads, and brings in the saves of older versions of the game.
    static void Init();
    static bool hasInited();
    static void Load();
    /// Blocks until the records that changed are written. Failures are logged, not thrown; the answer is false when a
    /// record could not be written.
    static bool Save();
    /// Whether the cloud record in memory came from its file when the store last loaded, rather than starting afresh
    /// because the file was missing or could not be read.
    static bool cloudRecordLoaded();
    /// Whether the bytes would load as a cloud record's file.
    static bool IsCloudRecordFile(ByteView file);
    /// The cloud record's file was replaced under the store. Until the store has loaded it, no save writes the record,
    /// which would put the old progress back over the new.
    static void HoldCloudRecordUntilReload();
    static bool cloudRecordHeld();

    /// For the facades. Runs `Init` if nobody has, which outside the editor is logged as an error.
    static SaveGame& ActiveSaveGame();

    /// The account that the files were last bound to.
    static std::string GetSavedTarvoTag();
    static std::string GetOldTarvoTags();
    static void SaveTarvoTag(const std::string& tag);
    /// The account that is signed in, or else the saved one.
    static std::string GetTarvoTag();

    static std::string GetCurrentCloudFilename();
    static std::string GetCloudFolderFullPath() { return SAVE_PATH(); }
    /// An empty tag means `GetTarvoTag`. Throws `ArgumentError` for one that cannot be part of a file name.
    static std::string GetCloudFileFullPath(const std::string& tag = {});

    /// Binds the store to `fakeTag`, or else to `GetTarvoTag`. The current progress moves along to the device's first
    /// account, and to any other if `shouldRemigrate`; otherwise that account's own record is loaded.
    static void SetupSaveGame(bool shouldRemigrate, const std::string& fakeTag = {});
    static void MigrateCloudSaveFile(const std::string& oldPath, const std::string& newPath);
    static void StartAppRefreshIfReady();
    static void CreateSaveFolderIfNeeded(const std::string& folder);

    static void OnAuthenticated();
    static void OnAppRefresh(RefreshType type);

    // For developers. The deletions refuse outside debug builds, and leave records at their defaults, unsaved.
    static void DeleteFolderDebug();
    static void DeleteFilesDebug(bool deleteLocal, bool deleteCloud);
    /// Binds the store to a made-up account, as if it had signed in.
    static void DebugSaveGameChange(const std::string& fakeTag);
};

}  // namespace zemlin
