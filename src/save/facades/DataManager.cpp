/*
 * Looks up the active save game afresh at every call and returns a reference into it, so that the
 * facades cache no record of their own.
 */
#include "save/facades/DataManager.h"

#include "save/records/CloudData.h"
#include "save/records/LocalData.h"
#include "save/records/LocalDebugData.h"
#include "save/store/SaveGame.h"
#include "save/store/SaveManager.h"

namespace zemlin {

LocalData& DataManager::local() {
    return SaveManager::ActiveSaveGame().local();
}

CloudData& DataManager::cloud() {
    return SaveManager::ActiveSaveGame().cloud();
}

LocalDebugData& DataManager::localDebug() {
    return SaveManager::ActiveSaveGame().localDebug();
}

}  // namespace zemlin
