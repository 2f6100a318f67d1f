#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct LogCategorySettings {
    static void Describe(TypeBuilder<LogCategorySettings>& type);

    std::string categoryText;
    std::string categoryClassName;
    bool pauseOnError = false;
    bool pauseOnWarning = false;
    int logLevel = 0;
    int hideStackLevel = 0;
    std::string messagePrefix;
    bool hasInitializedMessagePrefix = false;  ///< So that a prefix that was emptied on purpose stays empty.
};

/// For uploading logs to a server of the developers'. There is no built-in host or account.
struct LogFTPSettings {
    static void Describe(TypeBuilder<LogFTPSettings>& type);

    bool StoreLogsWithFtp = true;
    std::string StoreLogsFtpUri = "ftp://logs.invalid/Logs/Korrin/{0}/{1}";
    int FtpBuffers = 3;  ///< How far the upload may fall behind before data is dropped.
    std::string Username;
    std::string Password;
};

struct LogSettings {
    static void Describe(TypeBuilder<LogSettings>& type);

    /// 0 for a category without an entry.
    int GetLogLevel(const std::string& category) const;
    bool HasLogLevel(const std::string& category) const { return Categories.contains(category); }

    float MemoryBudget = 0.1f;                                        ///< Megabytes, for an in-memory store.
    OrderedMap<std::string, Shared<LogCategorySettings>> Categories;  ///< By category text, once the manager has run.
    std::string LogsPathWin = R"(\\logs.invalid\Logs\{0})";
    LogFTPSettings Ftp;
    Event<> Changed;
    bool ClearOnNewSceneLoaded = false;
};

}  // namespace zemlin
