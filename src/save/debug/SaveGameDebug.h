#pragma once

#include <string>
#include <vector>

#include "foundation/UsingEngine.h"

namespace zemlin {

/// Developer tools for whole save folders: keep sets of test saves, switch between them, and move a player's save to
/// and from the device's external folder or plain JSON files. Nothing in the game calls them.
class SaveGameDebug {
public:
    /// The stored test saves, one folder each.
    static std::string debugSaveDirectory();
    /// The folder that the editor runs the game from.
    static std::string gameSaveDirectory();
    /// Names the save that was last switched to.
    static std::string saveInfoPath();
    static std::string externalSavePath();
    static std::string actualSavePath();
    static std::string tmpPlayerInfoPath();
    static std::string tmpCloudPath();
    static std::string tmpLocalPath();

    /// "N/A" until a save has been switched to.
    static std::string lastLoadedSave();
    static void SetLastLoadedSave(std::string name);

    static std::vector<std::string> GetPossibleSaves();
    /// Makes `to` a copy of `from`, all levels deep. A missing `from` leaves `to` as it is.
    static void CopySaveFiles(const std::string& from, const std::string& to);
    static void SwitchSaveGame(const std::string& name);
    static void StoreSaveGame(const std::string& folder);
    static void OpenDebugSaveDirectory();
    static void OpenGameSaveDirectory();

    static void ExportPlayerInfoToExternal();
    static void ImportPlayerInfoFromExternal();

    /// The old version's player info and the cloud and local records, as JSON in the temporary folder.
    static void ExportToFiles();
    static void ImportFromFiles();
    static bool FilesExist();
    static void OpenFiles();
};

}  // namespace zemlin
