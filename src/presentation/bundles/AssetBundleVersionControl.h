#pragma once

#include <optional>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

enum class CharacterId : int;

/// Knows of every bundle the version that the game carries, the newest version known to exist, and whether the player
/// needs it now: it belongs to a character that the player can use, or to one of the running event, and the game
/// carries it. The newest versions live in a file across sessions and rise when the settings announce newer ones.
/// Made by the first read of `Instance` and kept until the game ends. Main thread only.
class AssetBundleVersionControl : public Object {
public:
    using VersionMap = OrderedMap<std::string, int>;

    static constexpr const char* VERSION_INFO_SAVE_PATH = "AssetBundleVersion";
    static constexpr const char* VERSION_INFO_FILE_NAME = "AssetBundleVersionInfo";
    static constexpr const char* ASSET_BUNDLE_MANIFESTS_RESOURCES_PATH = "AssetBundleManifests/";
    static constexpr const char* SHIPPED_BUNDLE_DATA_FILENAME = "ShippedAssetBundlesManifest";
    static constexpr const char* DOWNLOADABLE_BUNDLE_DATA_FILENAME = "DownloadableAssetBundlesManifest";
    static constexpr const char* MANIFESTS_ANDROID_FOLDER = "android";
    static constexpr const char* MANIFESTS_IOS_FOLDER = "ios";
    static constexpr const char* ONLINE_SETTINGS_BUNDLES_VERSION_KEY = "asset_bundles_version";
    static constexpr const char* ONLINE_SETTINGS_UPDATED_ASSET_BUNDLES = "updated_bundles_list";
    static constexpr char UPDATED_BUNDLE_SEPARATOR = ';';
    static constexpr char UPDATED_BUNDLE_VALUE_SEPARATOR = ':';
    static constexpr const char* DEBUG_TAG = "[AssetBundleVersionControl]: ";
    static const int DEFAULT_BUNDLES_VERSION;

    static AssetBundleVersionControl& Instance();

    /// -1 when unknown.
    int GetLatestVersionForBundle(const std::string& name) const;
    /// -1 when the game does not carry the bundle.
    int GetAvailableShippedVersionForBundle(const std::string& name) const;
    bool IsBundleVersionShipped(const std::string& name, int version) const;

    /// Recomputes them first.
    const VersionMap& GetNeededBundles();
    void InitializeNeededBundles();

    static int GetCurrentlyAvailableBundleVersion();
    static bool HasAppBeenUpdated(const std::string& lastSeenVersion);
    static bool IsFreshInstall(const std::string& lastSeenVersion);
    static std::string GetVersionInfoFilePath();

    /// None for an empty text. A malformed entry is logged and skipped.
    static std::optional<VersionMap> ParseUpdatedBundles(std::string_view text);

    /// After an announcement of new versions was applied, also when it changed nothing.
    Event<> OnDownloadableAssetBundlesUpdated;

    void Initialize();

private:
    std::optional<VersionMap> ReadAssetBundleManifest(const std::string& fileName) const;
    void CreateAvailableBundlesVersionInfo();
    void LoadAvailableBundlesData();
    void SaveAvailableBundlesData() const;
    void AddNeededBundles(CharacterId character);
    void OnOnlineSettingsDownloaded();

    bool _initialized = false;
    std::string _versionInfoFilePath;
    // Absent only while a manifest could not be read; every look-up then answers as for an empty table.
    std::optional<VersionMap> _shippedBundlesData;
    std::optional<VersionMap> _downloadableBundlesData;
    VersionMap _availableBundlesData;
    VersionMap _neededBundles;
};

}  // namespace zemlin
