#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Configuration.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Ref.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "ui/menus/characters/CharacterModelRequest.h"

namespace engine {
class ResourceBundle;
}

namespace zemlin {

class AssetBundleVersionControl;
enum class CharacterId : int;

/// The one way to a loaded asset bundle: the packed character models, outfits, idle animations and textures. A bundle
/// has a lower-case name and a version. A request loads it from the cache, copying it there first from the game's own
/// resources when the cache lacks it. At start-up it caches every bundle that the player needs, one a step, for the
/// loading screen; on the menus it checks that they are all there. Unloads wait for the end of the frame.
///
/// It also keeps the book of newer versions that the bundle server would have. Nothing fetches them, so every bundle
/// that a player uses is one that the game carries.
///
/// Made by the first read of `Instance` and kept until the game ends. Main thread only.
class AssetBundleManager : public Object {
public:
    using CharacterBundleRequest = CharacterModelRequest::CharacterBundleRequest;
    using VersionMap = OrderedMap<std::string, int>;

    static constexpr const char* COMPRESSION_SIGNATURE = "zemlin_bundles";
    static constexpr const char* ASSET_BUNDLE_RESOURCES_PATH = "AssetBundles";
    static constexpr char VALUE_SEPARATOR = '-';
    static constexpr char ITEM_SEPARATOR = ',';
    static constexpr int SIMULTANEOUS_CHARACTER_BUNDLE_REQUESTS_LOW = 3;
    static constexpr int SIMULTANEOUS_CHARACTER_BUNDLE_REQUESTS_HIGH = 6;
    static constexpr const char* DEBUG_TAG = "[AssetBundleManager]: ";

    /// The bundle server's base address; the online setting "asset_bundle_server" overrides it.
    static constexpr ConfigValue DEFAULT_SERVER_URL{"bundles.serverUrl", "https://bundles.zemlin.example/zemlin/"};

    static AssetBundleManager& Instance();

    /// The handler gets the bundle, or none, exactly once; possibly before this returns.
    void GetAssetBundle(const std::string& name, Callback<Ref<ResourceBundle>> handler, bool asynchronous);
    /// Copies the bundles that the player needs into the cache, one a step. Each step yields the share done so far.
    Routine CacheNeededAssetBundles();
    /// Copies whatever needed bundle the cache lacks; reports the first that it can't.
    void PerformAvailabilityCheck();
    /// Joins the model request to the load of its character's bundles that is queued or under way, or queues a new one.
    /// The action is not called: the model request hears from its bundle request.
    void EnqueueAsyncCharacterBundleRequest(CharacterId character, int theme, Callback<> onBundlesLoaded,
                                            const Shared<CharacterModelRequest>& request);
    /// A queued load that no model request waits for any more is dropped; one under way goes on.
    void RemoveAsyncCharacterBundleRequest(const Shared<CharacterModelRequest>& request);
    void CharacterBundleRequestCompleted(const CharacterBundleRequest& request);
    void CancelCharacterBundleRequest(const CharacterBundleRequest& request);
    int SimultaneousCharacterBundleRequests() const { return _simultaneousCharacterBundleRequests; }
    int ActiveCharacterBundleRequests() const { return static_cast<int>(_activeCharacterBundleRequests.size()); }

    /// At the end of the frame, unless the bundle is asked for again first.
    void UnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects);

    void ResumeAssetBundlesDownload();
    void StopAssetbundlesDownload();

    static void ClearCache();

    /// For the support page.
    std::string GetPreCachedBundles() const;
    std::string GetDownloadedBundles() const;

    /// A missing map gives the empty text.
    static std::string SerializeAssetBundleVersionData(const VersionMap* map);
    /// Entries that are not a name, a dash and a whole number are skipped, and so are repeats of a name.
    static VersionMap ParseAssetBundleVersionData(std::string_view text);
    static std::string GetAssetBundlesCachePath();
    /// None on a platform that has no folder on the server.
    std::optional<std::string> GetAssetBundlesServerURL(const std::string& name) const;
    /// Fetches one bundle from the server into the cache. Nothing starts it.
    Routine DownloadAssetBundle(std::string name, int version);
    std::string DebugRequestStatus(const std::string& name) const;

    bool IsLoaded(const std::string& name) const;
    bool IsLoading(const std::string& name) const;

    // Support-page counters.
    std::int32_t attemptingToPrecacheAmount = 0;
    std::int32_t succesfullyPrecached = 0;
    std::int32_t attemptingToDownloadAmount = 0;
    std::int32_t succesfullyDownloaded = 0;

private:
    struct PendingRequest {
        std::string name;
        Callback<Ref<ResourceBundle>> handler;
    };

    void Start();
    void RequestAssetBundle(const std::string& name, const Callback<Ref<ResourceBundle>>& handler, bool asynchronous);
    Routine LoadAsynchronously(std::string name, int version, Callback<Ref<ResourceBundle>> handler);
    Ref<ResourceBundle> LoadOrRecache(const std::string& name, int version);
    void OnRequestFinished(const std::string& name, const Callback<Ref<ResourceBundle>>& handler,
                           Ref<ResourceBundle> bundle);
    /// What a handler throws is logged, and the others still hear.
    void Answer(const std::string& name, const Callback<Ref<ResourceBundle>>& handler,
                const Ref<ResourceBundle>& bundle);
    bool CacheAssetBundle(const std::string& name, int version);
    Routine UnloadAtEndOfFrame();
    Routine ProcessCharacterBundleRequests();
    Shared<CharacterBundleRequest> FindCharacterRequest(const std::vector<Shared<CharacterBundleRequest>>& requests,
                                                        CharacterId character) const;

    void InitializeDownloadRequests();
    void AddDownloadRequest(const std::string& name, int version);
    void ResolveDownloadRequest(const std::string& name, int version);
    void FailDownloadRequest(const std::string& name, int version);
    bool CanReinitializeDownloads();
    Routine DownloadAllAssetBundles();
    void OnDownloadableAssetBundlesUpdated();
    void OnEventChanged();
    void DelayedAvailabilityCheck();

    AssetBundleVersionControl* _versionControl = nullptr;
    std::vector<std::string> _assetBundlesLoading;
    OrderedMap<std::string, Ref<ResourceBundle>> _loadedAssetBundles;
    std::vector<PendingRequest> _pendingRequests;
    OrderedMap<std::string, bool> _pendingUnloads;
    VersionMap _pendingDownloads;
    bool _isDownloading = false;
    RoutineHandle _currentDownloaderRoutine;
    float _lastInitializedDownloads = 0;
    bool _downloadableBundlesUpdated = false;
    bool _delayedAvailabilityCheck = false;
    std::vector<Shared<CharacterBundleRequest>> _pendingCharacterBundleRequests;
    std::vector<Shared<CharacterBundleRequest>> _activeCharacterBundleRequests;
    std::vector<Shared<CharacterBundleRequest>> _completedCharacterBundleRequests;
    int _simultaneousCharacterBundleRequests = SIMULTANEOUS_CHARACTER_BUNDLE_REQUESTS_LOW;
};

}  // namespace zemlin
