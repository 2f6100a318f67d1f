#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "foundation/singletons/Singleton.h"
#include "storage/logging/LogCategory.h"
#include "storage/logging/LogSettings.h"

namespace zemlin {

struct LogEntry;

/// Owns the log's categories, and keeps them and their entries in the log settings in step.
///
/// The categories exist from the constructor on, with default levels: reading the settings can itself log.
class LogManager : public Singleton<LogManager>, public Object {
public:
    Shared<LogSettings> Settings() const { return _settings; }
    void SetSettings(Shared<LogSettings> settings);

    /// By id.
    const std::vector<LogCategory>& Categories() const { return _categories; }
    int GetCategoriesCount() const { return static_cast<int>(_categories.size()); }
    const std::string& GetCategoryText(int index) const;

    // For an in-memory store, of which the game keeps none.
    void NotifyEntry(const LogEntry& /*entry*/) {}
    static void LogLongString(const LogCategory& /*category*/, int /*level*/, std::string_view /*data*/) {}
    std::string UserData;
    std::string CurrentScene;

private:
    friend class Singleton<LogManager>;

    LogManager();

    void Initialize() override;
    void OnSettingsChanged();
    void UpdateCategorySettings();
    bool HasOneEntryPerCategory() const;
    bool RebuildEntries();

    std::recursive_mutex _mutex;
    std::vector<LogCategory> _categories;
    Shared<LogSettings> _settings;
};

}  // namespace zemlin
