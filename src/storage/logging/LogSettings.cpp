/*
 * Registers the fields of the log settings with the type builder under their text names, and looks
 * up the level of a category. Values registered here are the ones that LogManager completes and
 * applies to its categories.
 */
#include "storage/logging/LogSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "storage/settings/SettingsEngine.h"

namespace zemlin {

// The flag is registered along with the prefix because the two belong together: an entry that
// arrives with the flag false gets its prefix overwritten by LogCategory::ApplySetting.
void LogCategorySettings::Describe(TypeBuilder<LogCategorySettings>& type) {
    type.Field("categoryText", &LogCategorySettings::categoryText)
        .Field("categoryClassName", &LogCategorySettings::categoryClassName)
        .Field("pauseOnError", &LogCategorySettings::pauseOnError)
        .Field("pauseOnWarning", &LogCategorySettings::pauseOnWarning)
        .Field("logLevel", &LogCategorySettings::logLevel)
        .Field("hideStackLevel", &LogCategorySettings::hideStackLevel)
        .Field("messagePrefix", &LogCategorySettings::messagePrefix)
        .Field("hasInitializedMessagePrefix", &LogCategorySettings::hasInitializedMessagePrefix);
}

void LogFTPSettings::Describe(TypeBuilder<LogFTPSettings>& type) {
    type.Field("StoreLogsWithFtp", &LogFTPSettings::StoreLogsWithFtp)
        .Field("StoreLogsFtpUri", &LogFTPSettings::StoreLogsFtpUri, DebugSettingAttribute())
        .Field("FtpBuffers", &LogFTPSettings::FtpBuffers)
        .Field("Username", &LogFTPSettings::Username, DebugSettingAttribute())
        .Field("Password", &LogFTPSettings::Password, DebugSettingAttribute());
}

// Changed is left out, as it holds handlers of the running program and not a setting.
void LogSettings::Describe(TypeBuilder<LogSettings>& type) {
    type.Field("MemoryBudget", &LogSettings::MemoryBudget)
        .Field("Categories", &LogSettings::Categories)
        .Field("LogsPathWin", &LogSettings::LogsPathWin, DebugSettingAttribute())
        .Field("Ftp", &LogSettings::Ftp, DebugSettingAttribute())
        .Field("ClearOnNewSceneLoaded", &LogSettings::ClearOnNewSceneLoaded);
}

// A key with a null entry gives 0 just like a missing key, although HasLogLevel answers true for
// it. Until LogManager has rebuilt the map, keys need not be category texts.
int LogSettings::GetLogLevel(const std::string& category) const {
    const auto entry = Categories.find(category);
    return entry != Categories.end() && entry->second ? entry->second->logLevel : 0;
}

}  // namespace zemlin
