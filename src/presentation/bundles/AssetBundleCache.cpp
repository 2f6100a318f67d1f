/*
 * Keeps bundle files on disk and an index of name to version in memory, which is saved beside
 * them. Initialize has to run first, since every lookup goes by the index. Changes to the index
 * pass through RecordCachingInfo, which saves it at once, or leaves that to EndBulkCaching while a
 * bulk run is open. A lookup that finds an indexed file gone repairs the index on the way.
 */
#include "presentation/bundles/AssetBundleCache.h"

#include "analytics/Flurry.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/FirstUse.h"
#include "net/device/DeviceUtility.h"
#include "presentation/bundles/AssetBundleManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

constexpr const char* CACHE_FOLDER_NAME = "AssetBundles";
// Names the values that VersionValues joins, in the same order and with the same separator; change
// both together.
constexpr const char* VERSION_KEYS = "Asset Bundle Name;Asset Bundle Version";

struct CacheState {
    OrderedMap<std::string, int> index;
    // While set, RecordCachingInfo changes the index in memory only.
    bool isPerformingBulkCaching = false;
};

constinit FirstUse<CacheState> state;

void LogError(std::string_view text) {
    QuexDebug::LogError(std::string(AssetBundleCache::DEBUG_TAG).append(text));
}

std::string VersionValues(const std::string& name, int version) {
    return name + ";" + std::to_string(version);
}

std::string IndexPath() {
    return Paths::Combine(AssetBundleCache::ASSET_BUNDLE_CACHE_PATH(), AssetBundleCache::CACHED_VERSION_INFO_FILE_NAME);
}

}  // namespace

std::string AssetBundleCache::ASSET_BUNDLE_CACHE_PATH() {
    return Paths::Combine(DeviceUtility::GetUserDataPath(), CACHE_FOLDER_NAME);
}

std::string AssetBundleCache::FilePath(const std::string& name) {
    return Paths::Combine(ASSET_BUNDLE_CACHE_PATH(), name);
}

void AssetBundleCache::Initialize() {
    if (!Files::FolderExists(ASSET_BUNDLE_CACHE_PATH())) {
        Files::CreateFolder(ASSET_BUNDLE_CACHE_PATH());
    }
    LoadCachedBundlesVersionInfo();
}

// The index is emptied first, so a missing file, as on a first start, simply means that nothing is
// cached.
void AssetBundleCache::LoadCachedBundlesVersionInfo() {
    state->index.clear();
    const std::string path = IndexPath();
    if (!Files::Exists(path)) {
        return;
    }
    // A damaged index loses only its damaged entries; their files are written again on the next request.
    try {
        state->index = AssetBundleManager::ParseAssetBundleVersionData(Files::ReadText(path));
    } catch (const std::exception& error) {
        LogError("Could not read the cache index: " + std::string(error.what()));
    }
}

const OrderedMap<std::string, int>& AssetBundleCache::CachedBundlesVersionInfo() {
    return state->index;
}

// With version 4 indexed, a request to store 3 returns false and changes nothing, while 4 or 5
// replaces the file. Storing the same version again is thus a real rewrite, which helps when the
// file is damaged.
bool AssetBundleCache::CacheAssetBundle(const std::string& name, int version, ByteView bytes) {
    const std::string path = FilePath(name);
    try {
        const auto indexed = state->index.find(name);
        if (indexed != state->index.end()) {
            if (version < indexed->second) {
                return false;
            }
            // The result can be ignored: if the file was already gone, the check inside has
            // dropped the entry. Either way the name has left the index, so the Add below finds no
            // old entry. The iterator is invalid from here on.
            RemoveFromCache(name, indexed->second);
        }
        // Through a temporary file, so that a write cut short never leaves half a bundle under the real name.
        Files::WriteAtomically(path, bytes);
    } catch (const std::exception& error) {
        LogError("Could not write file to disk at: " + path + " Error writing file to disk: " + error.what());
        Flurry::LogEventWithSeveralParameters(Flurry::EVENT_ASSET_BUNDLE_FAILED_TO_CACHE, VERSION_KEYS,
                                              VersionValues(name, version));
        return false;
    }
    // Recorded only after the write has succeeded, so the index doesn't name a file that was never
    // finished.
    RecordCachingInfo(name, version, CachingAction::Add);
    return true;
}

// The version must be the indexed one; any other counts as not cached, and the file stays.
bool AssetBundleCache::RemoveFromCache(const std::string& name, int version) {
    if (!IsAssetBundleCached(name, version)) {
        LogError("Attempting to remove bundle " + name + " but it's not cached.");
        return false;
    }
    // The file goes before its entry: should the deletion throw, the index still lists what is on
    // disk.
    Files::Delete(FilePath(name));
    RecordCachingInfo(name, version, CachingAction::Remove);
    return true;
}

// More than a query: when the file is missing it erases the entry and may save the index, so don't
// call it while iterating over CachedBundlesVersionInfo.
bool AssetBundleCache::IsAssetBundleCached(const std::string& name, int version) {
    const auto indexed = state->index.find(name);
    if (indexed == state->index.end()) {
        return false;
    }
    if (Files::Exists(FilePath(name))) {
        return indexed->second == version;
    }
    LogError("Asset Bundle file was not found in the cache. Correcting cache info.");
    RecordCachingInfo(name, indexed->second, CachingAction::Remove);
    return false;
}

// Answers from the index alone, without looking for the file, so it is cheap but can name a
// version whose file has gone.
int AssetBundleCache::GetVersionForCachedBundle(const std::string& name) {
    const auto indexed = state->index.find(name);
    return indexed == state->index.end() ? -1 : indexed->second;
}

// None has two causes: the bundle is not cached at this version, or its file would not open. Only
// the second is reported to analytics, and the entry stays in the index, so the caller can tell
// them apart with IsAssetBundleCached.
Ref<ResourceBundle> AssetBundleCache::LoadAssetBundle(const std::string& name, int version) {
    if (!IsAssetBundleCached(name, version)) {
        LogError("Attemping to load bundle " + name + " but it's not cached. Aborting.");
        return nullptr;
    }
    Ref<ResourceBundle> bundle = ResourceBundle::Open(FilePath(name));
    if (!bundle) {
        Flurry::LogEventWithSeveralParameters(Flurry::EVENT_ASSET_BUNDLE_FAILED_LOAD_FROM_CACHE, VERSION_KEYS,
                                              VersionValues(name, version));
    }
    return bundle;
}

// A load that starts can still end without a bundle; the caller has to check its result, as
// nothing is reported here.
Shared<ObjectLoad> AssetBundleCache::LoadAssetBundleAsync(const std::string& name, int version) {
    if (!IsAssetBundleCached(name, version)) {
        LogError("Attemping to load bundle " + name + " but it's not cached. Aborting.");
        return nullptr;
    }
    return ResourceBundle::StartOpening(FilePath(name));
}

// Saves a full rewrite of the index file for each bundle of a long run. Until EndBulkCaching the
// index on disk lags behind the one in memory.
void AssetBundleCache::StartBulkCaching() {
    state->isPerformingBulkCaching = true;
}

// The flag is not a counter: with nested runs, the first end finishes them all.
void AssetBundleCache::EndBulkCaching() {
    state->isPerformingBulkCaching = false;
    SaveCachedBundlesVersionInfo();
}

void AssetBundleCache::RecordCachingInfo(const std::string& name, int version, CachingAction action) {
    switch (action) {
        case CachingAction::ClearCache:
            state->index.clear();
            break;
        case CachingAction::Remove:
            if (!state->index.contains(name)) {
                LogError("Attempting to record caching info for removing a bundle that is not cached. Aborting.");
                // Returns rather than breaks, because an unchanged index needs no saving.
                return;
            }
            state->index.erase(name);
            break;
        case CachingAction::Add:
            if (state->index.contains(name)) {
                LogError(
                    "Recording caching info for a bundle that is already cached. Overwriting info. This might cause "
                    "verison mismatch.");
            }
            state->index[name] = version;
            break;
    }
    if (!state->isPerformingBulkCaching) {
        SaveCachedBundlesVersionInfo();
    }
}

void AssetBundleCache::SaveCachedBundlesVersionInfo() {
    try {
        // The serialized text is a temporary that lives until the end of this statement, long
        // enough for the view of its bytes.
        Files::WriteAtomically(IndexPath(),
                               AsBytes(AssetBundleManager::SerializeAssetBundleVersionData(&state->index)));
    } catch (const std::exception& error) {
        // Logged and not thrown: the index in memory is still right, and the next save writes all
        // of it again.
        LogError("Could not write file to disk at: " + IndexPath() + " Error writing file to disk: " + error.what());
    }
}

void AssetBundleCache::ClearCache() {
    const std::string folder = ASSET_BUNDLE_CACHE_PATH();
    if (!Files::FolderExists(folder)) {
        return;
    }
    // The index file lies in the same folder and is deleted with the bundles; recording the
    // clearing then writes an empty one, unless a bulk run is open.
    for (const std::string& file : Files::List(folder)) {
        Files::Delete(file);
    }
    RecordCachingInfo({}, 0, CachingAction::ClearCache);
}

bool AssetBundleCache::CacheEditorBundle(const std::string& /*name*/, int /*version*/, const std::string& /*path*/) {
    return true;
}

}  // namespace zemlin
