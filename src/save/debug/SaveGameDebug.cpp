/*
 * Swaps whole save folders between the game and a collection of stored saves, and moves saves to
 * and from external storage or temporary JSON files for editing. Every folder transfer goes
 * through CopySaveFiles, which replaces the target instead of merging into it. The name of the
 * last chosen save is held in memory and in a small text file. The JSON route works on the save's
 * records through the migrator and DebugSave, not on folders.
 */
#include "save/debug/SaveGameDebug.h"

#include <optional>

#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Launcher.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/DebugSave.h"
#include "save/migration/PlayerInfoMigrator.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/SaveGame.h"
#include "save/store/SaveManager.h"
#include "storage/files/FileUtil.h"
#include "storage/files/PathHandling.h"
#include "storage/logging/QuexDebug.h"
#include "storage/mapper/TarvoJson.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"

namespace zemlin {

namespace {

constexpr const char* NO_SAVE_LOADED = "N/A";

struct DebugState {
    // Empty until the name is first asked for or set, which keeps "not read yet" apart from "no
    // save loaded".
    std::optional<std::string> lastLoadedSave;
};

constinit FirstUse<DebugState> state;

// Clears the contents but leaves the folder itself in place.
void Empty(const std::string& folder) {
    for (const std::string& file : Files::List(folder)) {
        Files::Delete(file);
    }
    for (const std::string& subfolder : Files::ListFolders(folder)) {
        Files::DeleteFolder(subfolder, /*recursive=*/true);
    }
}

void RefreshEverything() {
    AppRefreshHandler::StartRefresh(RefreshType::UI | RefreshType::Data);
}

// Does nothing outside the two editor platforms. The path is made absolute because another process
// is to open it.
void OpenWithDefaultApplication(const std::string& file) {
    if (PlatformManager::Get() == PlatformKind::MacEditor) {
        Launcher::Start("open", {Paths::Full(file)});
    } else if (PlatformManager::Get() == PlatformKind::WindowsEditor) {
        Launcher::Start("explorer.exe", {Paths::Full(file)});
    }
}

}  // namespace

std::string SaveGameDebug::debugSaveDirectory() {
    return PathHandling::RelativeToAbsolutePath("..\\..\\tools\\OldPlayerInfoVersions");
}

std::string SaveGameDebug::gameSaveDirectory() {
    return PathHandling::RelativeToAbsolutePath("..\\EditorCache");
}

std::string SaveGameDebug::saveInfoPath() {
    return Paths::Combine(debugSaveDirectory(), "active.txt");
}

std::string SaveGameDebug::externalSavePath() {
    return DeviceUtility::GetAndroidExternalSavePath() + "/" + SaveManager::SAVE_FOLDER_NAME;
}

std::string SaveGameDebug::actualSavePath() {
    return DeviceUtility::GetUserDataPath() + "/" + SaveManager::SAVE_FOLDER_NAME;
}

std::string SaveGameDebug::tmpPlayerInfoPath() {
    return Paths::Combine(Folders::Temporary(), "tmp_playerinfo.json");
}

std::string SaveGameDebug::tmpCloudPath() {
    return Paths::Combine(Folders::Temporary(), "tmp_cloud.json");
}

std::string SaveGameDebug::tmpLocalPath() {
    return Paths::Combine(Folders::Temporary(), "tmp_local.json");
}

// Reads the text file at most once and answers from memory afterwards, so an edit made to the file
// by hand while the program runs goes unnoticed. When the file is missing, the placeholder is
// remembered in the same way.
std::string SaveGameDebug::lastLoadedSave() {
    if (!state->lastLoadedSave) {
        state->lastLoadedSave = Files::Exists(saveInfoPath()) ? Files::ReadText(saveInfoPath()) : NO_SAVE_LOADED;
    }
    return *state->lastLoadedSave;
}

void SaveGameDebug::SetLastLoadedSave(std::string name) {
    // Written before the assignment below, which moves the name away and leaves nothing to rely on
    // in it.
    Files::WriteText(saveInfoPath(), name);
    state->lastLoadedSave = std::move(name);
}

// Each subfolder of the debug directory is one stored save, and its bare name is what
// SwitchSaveGame expects.
std::vector<std::string> SaveGameDebug::GetPossibleSaves() {
    std::vector<std::string> names;
    for (const std::string& folder : Files::ListFolders(debugSaveDirectory())) {
        names.push_back(Paths::Name(folder));
    }
    return names;
}

// Makes the target a copy of the source: whatever the target held before is deleted, including
// files that the source doesn't have. Exceptions caught here are not passed on, and nothing is
// returned, so a caller carries on either way.
void SaveGameDebug::CopySaveFiles(const std::string& from, const std::string& to) {
    try {
        // Nothing of the target goes before the source is known to be there.
        if (!Files::FolderExists(from)) {
            throw DirectoryNotFoundError("There is no folder " + from + " to copy.");
        }
        // Creating the folder first gives Empty something to list when the target is new.
        Files::CreateFolder(to);
        Empty(to);
        FileUtil::CopyDirectory(from, to, /*copySubDirs=*/true);
    } catch (const FileNotFoundError&) {
        // The source went away while it was copied.
    } catch (const std::exception& error) {
        QuexDebug::LogException(error);
    }
}

// The files are replaced before the refresh is started, so that the refresh comes after the new
// save is in place.
void SaveGameDebug::SwitchSaveGame(const std::string& name) {
    CopySaveFiles(Paths::Combine(debugSaveDirectory(), name), gameSaveDirectory());
    SetLastLoadedSave(name);
    RefreshEverything();
}

// Storing under a name that is already taken replaces that stored save completely.
void SaveGameDebug::StoreSaveGame(const std::string& folder) {
    CopySaveFiles(gameSaveDirectory(), Paths::Combine(debugSaveDirectory(), folder));
}

void SaveGameDebug::OpenDebugSaveDirectory() {
    PathHandling::OpenPathInExplorer(debugSaveDirectory());
}

void SaveGameDebug::OpenGameSaveDirectory() {
    PathHandling::OpenPathInExplorer(gameSaveDirectory());
}

void SaveGameDebug::ExportPlayerInfoToExternal() {
    try {
        CopySaveFiles(actualSavePath(), externalSavePath());
    } catch (const std::exception& error) {
        QuexDebug::LogError(DescribeError(error));
    }
}

void SaveGameDebug::ImportPlayerInfoFromExternal() {
    try {
        CopySaveFiles(externalSavePath(), actualSavePath());
    } catch (const std::exception& error) {
        QuexDebug::LogError(DescribeError(error));
    }
    // Runs after a failed copy too, and loads whatever the save folder then holds. It has to come
    // before the refresh, so that the interface is rebuilt from the loaded data.
    SaveManager::Load();
    RefreshEverything();
}

// Writes all three files even when there is no old save: the player info text then stays empty,
// and FilesExist still finds a full set.
void SaveGameDebug::ExportToFiles() {
    std::string playerInfo;
    try {
        playerInfo = ToJson(TarvoSerializer(), PlayerInfoMigrator::LoadPlayerInfoData());
    } catch (const std::exception&) {
        // No old save to export.
    }
    // Loads the save again first, so the exported records come from the stored save and not from
    // unsaved changes in memory.
    SaveManager::Load();
    const SaveDataStrings records = DebugSave::debug_saveData();
    Files::WriteText(tmpPlayerInfoPath(), playerInfo);
    Files::WriteText(tmpCloudPath(), records.cloud);
    Files::WriteText(tmpLocalPath(), records.local);
}

void SaveGameDebug::ImportFromFiles() {
    const std::string playerInfo = Files::ReadText(tmpPlayerInfoPath());
    // Text that parses to anything but a map is passed over, which leaves the old player info as
    // it was while the two records below are still imported.
    if (TarvoJson::Deserialize(playerInfo).IsMap()) {
        PlayerInfoMigrator::SavePlayerInfoData(FromJson<PlayerInfoData>(TarvoSerializer(), playerInfo));
    }
    // The local text goes first and the cloud text second, the reverse of the order in which the
    // export writes them. The values are matched by position, so swapping them would mix up the
    // two records.
    DebugSave::SetDebug_saveData({Files::ReadText(tmpLocalPath()), Files::ReadText(tmpCloudPath()), ""});
    SaveManager::Save();
}

// All three files are required because the import reads each of them without checking for it
// first.
bool SaveGameDebug::FilesExist() {
    return Files::Exists(tmpPlayerInfoPath()) && Files::Exists(tmpCloudPath()) && Files::Exists(tmpLocalPath());
}

void SaveGameDebug::OpenFiles() {
    for (const std::string& file : {tmpPlayerInfoPath(), tmpCloudPath(), tmpLocalPath()}) {
        OpenWithDefaultApplication(file);
    }
}

}  // namespace zemlin
