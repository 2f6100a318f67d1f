/*
 * Passes the records' text to and from the save game that is active at the call, keeping no copy.
 */
#include "save/facades/DebugSave.h"

#include "save/store/SaveGame.h"
#include "save/store/SaveManager.h"

namespace zemlin {

SaveDataStrings DebugSave::debug_saveData() {
    return SaveManager::ActiveSaveGame().debug_dataSerialized();
}

void DebugSave::SetDebug_saveData(const SaveDataStrings& value) {
    SaveManager::ActiveSaveGame().SetDebug_dataSerialized(value);
}

}  // namespace zemlin
