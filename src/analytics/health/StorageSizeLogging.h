#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zemlin {

/// Reports how much of the device the game's files take, in buckets of megabytes: its data, its caches, its asset
/// bundles, and the cache folder of each advertising and analytics service. Only on Android phones and iPhones, and
/// only while the downloaded settings ask for it. The folders are walked on the main thread, so it is kept to start-up
/// and pauses.
class StorageSizeLogging {
public:
    static constexpr const char* DATA_MAIN = "Data";
    static constexpr const char* CACHE_MAIN = "Cache";
    static constexpr const char* ASSETBUNDLES_MAIN = "AssetBundles";
    static constexpr const char* STORAGE_SIZE_LOGGING_ENABLED_KEY = "storage_logging_enabled";
    static constexpr bool DEFAULT_STORAGE_SIZE_LOGGING_SETTING = false;
    /// Megabytes.
    static constexpr int BUCKETS[] = {0, 1, 10, 25, 50, 100, 300, 500, 1000, 1500};

    /// Measures the folders and reports them, if the settings allow.
    static void RegisterStorageUsage();

    // Megabytes of the last measurement, 0 before any.
    static int DataSize() { return _dataSize; }
    static int CacheSize() { return _cacheSize; }
    static int AssetBundlesSize() { return _assetBundlesSize; }
    /// Whether a measurement has run since start-up.
    static bool HasFlurryLoggedInSession() { return _hasFlurryLoggedInSession; }
    static bool isStorageLoggingEnabled();

    /// The bucket nearest to that many bytes, the smaller of two that are as near, as text: "10".
    static std::string GetAppropiateBucketSize(std::int64_t bytes);

private:
    static int LogOverallUsage(const char* label, const std::vector<std::string>& folders);
    static void WalkDirectoryTree(const std::string& folder);

    static inline std::int64_t _currentSize = 0;  ///< Bytes.
    static inline int _dataSize = 0;
    static inline int _cacheSize = 0;
    static inline int _assetBundlesSize = 0;
    static inline bool _hasFlurryLoggedInSession = false;
};

}  // namespace zemlin
