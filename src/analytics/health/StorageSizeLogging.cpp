/*
 * Measures how much storage the game's folders and the cache folders of the ad and analytics
 * libraries take up, and logs each size as a rounded bucket. One call resolves the device's paths,
 * picks the table of library folders for the platform, and then measures the main groups and each
 * library in turn. All measurements add into the same running size, so each must set it to zero
 * before its walk and read it before the next begins. The figures overlap, because one folder may
 * lie within another, and can't be added up to a total.
 */
#include "analytics/health/StorageSizeLogging.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "analytics/Flurry.h"
#include "data/settings/OnlineSettings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Format.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/paths/FileWalk.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {
namespace {

// Decimal megabytes, not 1024 by 1024: 1,500,000 bytes are 1.5.
constexpr double BYTES_PER_MEGABYTE = 1000.0 * 1000.0;

/// Where a service's cache folder lies.
enum class Root { UserData, UserCache, UserTemporary, UserExternalData };

struct ProviderFolder {
    const char* label;  ///< The service and the version of its library whose folder this is.
    // The root is kept as a kind, not a path, because the paths are known only at run time while
    // the tables are constants.
    Root root;
    const char* folder;
};

// clang-format off
constexpr ProviderFolder ANDROID_PROVIDER_FOLDERS[] = {
    {"AdColony3.3.4",   Root::UserData,         "/adc3/"},
    {"Chartboost7.0.1", Root::UserCache,        "/.chartboost/"},
    {"Facebook5.2.1",   Root::UserTemporary,    "/video-cache/"},
    {"Flurry6.5.0",     Root::UserTemporary,    "/.fcaches/"},
    {"InMobi7.0.2",     Root::UserCache,        "/im_cached_content/"},
    {"MobVista8.12.0",  Root::UserExternalData, "/Movies/.Mintegral_VC/"},
    {"SuperSonic6.8.2", Root::UserTemporary,    "/supersonicads/"},
    {"TapJoy12.0.0",    Root::UserData,         "/Tapjoy/"},
    {"Vungle5.3.2",     Root::UserExternalData, "/.vungle/"},
};

constexpr ProviderFolder IOS_PROVIDER_FOLDERS[] = {
    {"AdColony3.3.4",   Root::UserCache, "/adc3/"},
    {"Chartboost7.0.4", Root::UserCache, "/CBPrefetchCacheFolder/"},
    {"Facebook5.0",     Root::UserCache, "/audience_network/"},
    {"Flurry7.6.4",     Root::UserCache, "/FlurryFiles/"},
    {"InMobi6.0.0",     Root::UserCache, "/.inmobi_6.0.0/"},
    {"MobVista3.8.0",   Root::UserCache, "/MVVideoCache/"},
    {"SuperSonic6.8.1", Root::UserCache, "/SSACache_5.40/"},
    {"TapJoy11.11.1",   Root::UserCache, "/TapjoyAssets/"},
    {"Vungle6.2.0",     Root::UserCache, "/vungle/"},
};
// clang-format on

/// The folders of this device, resolved afresh for each measurement.
struct DevicePaths {
    std::string userData;
    std::string userCache;
    // Filled on an Android phone only, and empty elsewhere.
    std::string userExternalData;
    std::string userTemporary;
    // Lies inside the user data, so its files count both in the data size and in their own.
    std::string assetBundles;

    const std::string& Of(Root root) const {
        switch (root) {
            case Root::UserData:
                return userData;
            case Root::UserCache:
                return userCache;
            case Root::UserTemporary:
                return userTemporary;
            case Root::UserExternalData:
                return userExternalData;
        }
        // Reached only by a value outside the enum; the function must still return a reference to
        // something that lives on.
        return userData;
    }
};

bool IsAndroidPhone() {
    // A Kindle runs Android but is not taken for a phone here, so it gets neither the external
    // folder nor a table of libraries and isn't measured.
    return PlatformManager::Get() == PlatformKind::Android && !DeviceUtility::isKindleDevice();
}

DevicePaths InitDevicePaths() {
    DevicePaths paths;
    paths.userData = DeviceUtility::GetUserDataPath();
    paths.userCache = DeviceUtility::GetCachePath();
    paths.assetBundles = paths.userData + "/AssetBundles/";
    if (IsAndroidPhone()) {
        paths.userExternalData = DeviceUtility::GetAndroidExternalSavePath();
        // On the phone the engine keeps its temporary files in the game's cache. Here its temporary folder is the
        // machine's, full of other programs' files, so the game's own cache stands for it.
        paths.userTemporary = Folders::Cache();
    } else if (PlatformManager::Get() == PlatformKind::iOS) {
        paths.userTemporary = DeviceUtility::GetUserTempPathiOS();
    }
    return paths;
}

}  // namespace

bool StorageSizeLogging::isStorageLoggingEnabled() {
    return Info::OnlineSettings::instance().GetValue(STORAGE_SIZE_LOGGING_ENABLED_KEY,
                                                     DEFAULT_STORAGE_SIZE_LOGGING_SETTING);
}

void StorageSizeLogging::RegisterStorageUsage() {
    // With logging switched off the call leaves the former sizes and the session flag as they
    // were.
    if (!isStorageLoggingEnabled()) {
        return;
    }
    const DevicePaths paths = InitDevicePaths();
    std::span<const ProviderFolder> providers;
    std::vector<std::string> dataFolders;
    if (IsAndroidPhone()) {
        dataFolders = {paths.userData, paths.userExternalData};
        providers = ANDROID_PROVIDER_FOLDERS;
    } else if (PlatformManager::Get() == PlatformKind::iOS) {
        dataFolders = {paths.userData};
        providers = IOS_PROVIDER_FOLDERS;
    } else {
        // Other platforms are marked as done although nothing was measured or logged, and the
        // sizes keep their former values.
        _hasFlurryLoggedInSession = true;
        return;
    }

    // Each call walks its folders to the end before it returns, so the sizes are ready when this
    // method ends.
    _dataSize = LogOverallUsage(DATA_MAIN, dataFolders);
    _cacheSize = LogOverallUsage(CACHE_MAIN, {paths.userCache, paths.userTemporary});
    _assetBundlesSize = LogOverallUsage(ASSETBUNDLES_MAIN, {paths.assetBundles});
    for (const ProviderFolder& provider : providers) {
        // Without this the first library would start from the size of the asset bundles, and each
        // later one from the sum of those before it.
        _currentSize = 0;
        // A library that has left no folder adds nothing, yet its event is still logged, with the
        // bucket nearest to 0.
        WalkDirectoryTree(paths.Of(provider.root) + provider.folder);
        Flurry::LogEventWithAParameter(Flurry::EVENT_STORAGE_PROVIDER_FOLDER_SIZE, provider.label,
                                       GetAppropiateBucketSize(_currentSize));
    }
    _hasFlurryLoggedInSession = true;
}

int StorageSizeLogging::LogOverallUsage(const char* label, const std::vector<std::string>& folders) {
    _currentSize = 0;
    // Where two of the folders are one, as the cache and the temporary files are here, its files count once.
    std::vector<std::string> measured;
    for (const std::string& folder : folders) {
        // Paths that the platform doesn't have are empty and are passed over before they are
        // resolved.
        if (folder.empty()) {
            continue;
        }
        const std::string full = Paths::Full(folder);
        // Looks only for an earlier folder that contains this one, so callers must list an outer
        // folder before an inner one. With "/a/cache" measured, "/a/cache/tmp" is skipped; in the
        // reverse order its files would count twice.
        if (std::ranges::any_of(measured, [&full](const std::string& done) { return Paths::IsInside(full, done); })) {
            continue;
        }
        measured.push_back(full);
        WalkDirectoryTree(full);
    }
    Flurry::LogEventWithAParameter(Flurry::EVENT_STORAGE_MAIN_FOLDER_SIZE, label,
                                   GetAppropiateBucketSize(_currentSize));
    // Whole megabytes with the rest cut off: 2,999,999 bytes return 2, while the bucket logged
    // above is chosen from 2.999999.
    return static_cast<int>(_currentSize / static_cast<std::int64_t>(BYTES_PER_MEGABYTE));
}

void StorageSizeLogging::WalkDirectoryTree(const std::string& folder) {
    // A missing folder is a normal case and counts as empty.
    if (folder.empty() || !Files::FolderExists(folder)) {
        return;
    }
    for (const std::string& file : FileWalk(folder, "*")) {
        try {
            // Adds to whatever the running size already holds, which lets several folders make up
            // one figure. A file whose size can't be read is left out, and the walk goes on with
            // the next.
            _currentSize += Files::Size(file);
        } catch (const IoError&) {
            // Taken away while the walk went on.
        }
    }
}

std::string StorageSizeLogging::GetAppropiateBucketSize(std::int64_t bytes) {
    // Divided as floating point so that the fraction takes part in the choice. Were 10 and 20
    // neighbouring buckets, 14.9 would give 10 and 15.1 would give 20.
    const double megabytes = static_cast<double>(bytes) / BYTES_PER_MEGABYTE;
    // Starting from the first bucket means there is always a result, also for 0 bytes or a size
    // beyond the last bucket.
    int nearest = BUCKETS[0];
    for (const int bucket : BUCKETS) {
        // Strictly nearer only, so that a tie keeps the smaller bucket.
        if (std::abs(megabytes - bucket) < std::abs(megabytes - nearest)) {
            nearest = bucket;
        }
    }
    return ToText(nearest);
}

}  // namespace zemlin
