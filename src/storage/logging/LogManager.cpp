/*
 * Builds the fixed list of categories and matches it with the entries in the log settings. The
 * constructor gives each category defaults, Initialize then brings in the stored settings, and
 * UpdateCategorySettings either applies the entries as they are or has RebuildEntries repair the
 * map first. A repair that changed something ends in OnSettingsChanged, which saves.
 */
#include "storage/logging/LogManager.h"

#include <algorithm>

#include "storage/logging/Log.h"
#include "storage/settings/SettingsEngine.h"
#include "storage/settings/StaticSettings.h"

namespace zemlin {

namespace {

/// In the order of `Log`'s ids.
std::vector<LogCategory::Identity> AllCategories() {
    return {
        {"PoolManagerLogCategory", "Pool"},
        {"UtilitiesCategory", "Utilities", {"QuexRandom:", "Quex.Components.Utilities."}},
        {"SingletonsLogCategory", "Singletons"},
        {"SettingsLogCategory", "Settings", {"Quex.Components.Settings."}},
        {"NativeLogCategory", "Native"},
        {"LogDefault", "Default"},
        {"LogSystemLogCategory", "Log", {"LogManager:"}},
        {"JsonLogCategory", "Json", {"Quex.Components.Json."}},
        {"EditorExtensionsLogCategory", "EditorExtensions", {"Quex.Components.EditorExtensions."}},
        {"CryptLogCategory", "Crypt", {"Quex.Components.Crypt."}},
        {"CompressionLogCategory", "Compression", {"Quex.Components.Compression."}},
        {"ComponentsManagerLogCategory", "ComponentsManager", {"Quex.Components.ComponentsManager."}},
        {"BuildSizeMonitorLogCategory", "BuildSizeMonitor", {"Quex.Components.BuildSizeMonitor."}},
        {"AnalyticsLogCategory", "Analytics", {"Quex.Components.Analytics."}},
    };
}

}  // namespace

const LogCategory& Log::At(int id) {
    // The index is not checked, so a new id in Log needs its row in AllCategories. The reference
    // stays good because the vector grows only in the constructor.
    return LogManager::Instance().Categories()[id];
}

LogManager::LogManager() {
    for (LogCategory::Identity& identity : AllCategories()) {
        LogCategorySettings defaults;
        // The count is taken before the element is added, so the first category gets id 0. The
        // throwaway entry supplies level 0 and the default prefix.
        _categories.emplace_back(GetCategoriesCount(), std::move(identity)).ApplySetting(defaults);
    }
}

void LogManager::Initialize() {
    SetSettings(StaticSettings::Log());
    _settings->Changed.Add(this, &LogManager::OnSettingsChanged);
    if (!LogCategory::LogEngine) {
        LogCategory::LogEngine = new LogPlatformEngineLean;
    }
}

void LogManager::SetSettings(Shared<LogSettings> settings) {
    // Held while UpdateCategorySettings may raise Changed. The mutex is recursive, so a handler
    // that calls SetSettings on the same thread does not block itself.
    const std::lock_guard lock(_mutex);
    if (settings == _settings) {
        return;
    }
    if (_settings) {
        _settings->Changed.Remove(this, &LogManager::OnSettingsChanged);
    }
    _settings = std::move(settings);
    UpdateCategorySettings();
}

const std::string& LogManager::GetCategoryText(int index) const {
    if (index < 0 || index >= GetCategoriesCount()) {
        throw ArgumentRangeError("There is no log category " + std::to_string(index) + ".", "index");
    }
    return _categories[index].CategoryText();
}

// Applies first and saves second, so that the saved entries are already completed.
void LogManager::OnSettingsChanged() {
    UpdateCategorySettings();
    SettingsEngine::Save();
}

void LogManager::UpdateCategorySettings() {
    if (HasOneEntryPerCategory()) {
        for (LogCategory& category : _categories) {
            category.ApplySetting(*_settings->Categories.at(category.CategoryText()));
        }
    } else if (RebuildEntries()) {
        // Without handlers the update is called directly. It runs UpdateCategorySettings again,
        // which now finds one entry per category and raises nothing more, so the recursion ends.
        _settings->Changed.HasHandlers() ? _settings->Changed.Raise() : OnSettingsChanged();
    }
}

bool LogManager::HasOneEntryPerCategory() const {
    const auto& entries = _settings->Categories;
    // The category texts are distinct, so equal sizes plus a match for each category also rule out
    // stray keys.
    return entries.size() == _categories.size() && std::ranges::all_of(_categories, [&](const LogCategory& category) {
               return entries.contains(category.CategoryText()) && entries.at(category.CategoryText());
           });
}

/// Keeps the entries that name a category in either way, and adds the missing ones. Answers whether any had to be added
/// or completed.
bool LogManager::RebuildEntries() {
    OrderedMap<std::string, Shared<LogCategorySettings>> known;
    // Each entry is filed under both of its names, so a category whose text has changed still
    // finds its levels by class name.
    for (const auto& [key, entry] : std::exchange(_settings->Categories, {})) {
        if (entry) {
            known[entry->categoryClassName] = entry;
            known[entry->categoryText] = entry;
        }
    }
    bool changed = false;
    for (LogCategory& category : _categories) {
        Shared<LogCategorySettings> entry = known[category.CategoryText()];
        if (!entry) {
            // Take an entry with the text "Json" and the class name "CryptLogCategory". Json
            // claims it by text and completes it; Crypt then finds the same entry here, sees
            // "Json" already filed, and gets a new one.
            entry = known[category.ClassName()];
        }
        // One entry cannot serve two categories: completing it for the second would take it from the first.
        if (!entry || _settings->Categories.contains(entry->categoryText)) {
            entry = MakeShared<LogCategorySettings>();
        }
        // Must precede the insertion, because it writes the text used as the key. The |= also runs
        // it for every category, where || would stop after the first change.
        changed |= category.ApplySetting(*entry);
        _settings->Categories[entry->categoryText] = entry;
    }
    return changed;
}

}  // namespace zemlin
