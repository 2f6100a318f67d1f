#pragma once

#include <string>

#include "engine/assets/ResourceBundle.h"
#include "engine/runtime/Bytes.h"
#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Unpacked bundles as files in the user-data folder, one a bundle, with an index of the version that each file holds.
/// A name is indexed once its file is written and leaves the index when the file goes; the cache never replaces a
/// bundle by an older version of it. Only the bundle manager calls it. Main thread only.
class AssetBundleCache {
public:
    enum class CachingAction { Add = 0, Remove = 1, ClearCache = 2 };

    static constexpr const char* CACHED_VERSION_INFO_FILE_NAME = "CachedBundlesVersionInfo";
    static constexpr const char* DEBUG_TAG = "[AssetBundleCache]: ";

    /// The user-data folder joined with "AssetBundles".
    static std::string ASSET_BUNDLE_CACHE_PATH();

    /// Makes the folder and reads the index. An index that can't be read starts empty.
    static void Initialize();

    static bool CacheAssetBundle(const std::string& name, int version, ByteView bytes);
    static bool RemoveFromCache(const std::string& name, int version);
    static bool IsAssetBundleCached(const std::string& name, int version);
    /// -1 when it is not indexed.
    static int GetVersionForCachedBundle(const std::string& name);

    static Ref<ResourceBundle> LoadAssetBundle(const std::string& name, int version);
    /// None when the bundle is not cached at that version.
    static Shared<ObjectLoad> LoadAssetBundleAsync(const std::string& name, int version);

    static void StartBulkCaching();
    static void EndBulkCaching();

    static void RecordCachingInfo(const std::string& name, int version, CachingAction action);
    static void SaveCachedBundlesVersionInfo();
    static void ClearCache();

    /// Only an editor caches from its own build folder; here it does nothing, successfully.
    static bool CacheEditorBundle(const std::string& name, int version, const std::string& path);

    static const OrderedMap<std::string, int>& CachedBundlesVersionInfo();

private:
    static void LoadCachedBundlesVersionInfo();
    static std::string FilePath(const std::string& name);
};

}  // namespace zemlin
