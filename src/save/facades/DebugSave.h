#pragma once

#include "save/facades/DataManager.h"
#include "save/records/LocalDebugData.h"

namespace zemlin {

struct SaveDataStrings;

/// Developer switches. Outside debug builds a change lasts only until the game ends.
class DebugSave : DataManager {
public:
    static int overridePerformanceLevel() { return localDebug().overridePerformanceLevel; }
    static void SetOverridePerformanceLevel(int value) { localDebug().overridePerformanceLevel = value; }

    static bool disableAdSystem() { return localDebug().disableAdSystem; }
    static void SetDisableAdSystem(bool value) { localDebug().disableAdSystem = value; }

    static bool useLocalTimeInsteadOfServerTime() { return localDebug().useLocalTimeInsteadOfServerTime; }
    static void SetUseLocalTimeInsteadOfServerTime(bool value) { localDebug().useLocalTimeInsteadOfServerTime = value; }

    /// All three records as JSON. An empty text leaves its record as it is.
    static SaveDataStrings debug_saveData();
    static void SetDebug_saveData(const SaveDataStrings& value);
};

}  // namespace zemlin
