/*
 * Gets bundles by name from memory, from the cache on disk or from the packed copies in the game's
 * resources, in that order. GetAssetBundle marks a name as loading, RequestAssetBundle picks the
 * version, and OnRequestFinished stores the bundle and answers everyone who asked. Character loads
 * sit on top as a queue, from which an endless routine starts at most one a frame. Unloads wait
 * for the end of the frame, and a new request for the same name calls them off. Beside this runs a
 * book of wanted downloads, with counts for the reports.
 */
#include "presentation/bundles/AssetBundleManager.h"

#include <algorithm>

#include "analytics/Flurry.h"
#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "engine/assets/ResourceBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Time.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/text/Utils.h"
#include "meta/events/ZTEventsManagerController.h"
#include "net/backend/ResponseLimits.h"
#include "net/device/DeviceInfo.h"
#include "net/device/DeviceUtility.h"
#include "net/http/HTTPFactory.h"
#include "net/http/WebClient.h"
#include "net/http/message/IResponse.h"
#include "presentation/bundles/AssetBundleCache.h"
#include "presentation/bundles/AssetBundleVersionControl.h"
#include "presentation/bundles/Factories.h"
#include "run/game/Game.h"
#include "save/facades/UserSave.h"
#include "save/ownership/CharacterManager.h"
#include "storage/compression/CompressionExtensions.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

// Made by the first call to Instance and kept from then on.
constinit Shared<AssetBundleManager> instance;

/// Seconds. Only the debug switch that stands in for a slow device adds it.
constexpr float DEBUG_LOADING_DELAY = 0.5f;

// The download settings: defaults, each overridden by its online setting where it is used.
constexpr const char* SERVER_DIR_ANDROID = "android";
constexpr const char* SERVER_DIR_IOS = "ios";
constexpr float REQUEST_DOWNLOAD_TIMEOUT = 30;    ///< Seconds.
constexpr float REQUEST_MAX_BACKOFF_TIME = 300;   ///< Seconds that a failing server is left alone, at most.
constexpr float DOWNLOAD_ATTEMPT_REST_TIME = 10;  ///< Seconds before the download book may be made again.
constexpr bool USING_BUNDLE_EXTENSION = true;
constexpr const char* ASSET_BUNDLE_EXTENSION = ".bytes";

// DownloadAssetBundle joins its values in this order: name, version, response status, country. A
// value added to one list needs its place in the other.
constexpr const char* DOWNLOAD_FAILURE_KEYS =
    "Asset Bundle Name;Asset Bundle Version;Asset Bundle Download Error;Country";
constexpr const char* STATUS_INDENT = "     ";

void LogError(std::string_view text) {
    QuexDebug::LogError(std::string(AssetBundleManager::DEBUG_TAG).append(text));
}

const Info::OnlineSettings& Settings() {
    return Info::OnlineSettings::instance();
}

// Read at each use, so a changed online setting counts from the next check on.
float RestTime() {
    return Settings().GetValue("asset_bundle_download_rest_time", DOWNLOAD_ATTEMPT_REST_TIME);
}

bool IsInGame() {
    const Ref<Game> game = Game::Instance();
    return game && game->IsInGame.Value();
}

// An exception_ptr can't be read directly, so the exception is thrown again and caught here. No
// exception gives empty text, and anything not derived from std::exception gives "unknown error".
std::string DescribeException(const std::exception_ptr& error) {
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

AssetBundleManager& AssetBundleManager::Instance() {
    if (!instance) {
        // Stored before Start runs, so that code reached from Start can call Instance again and
        // get this same object instead of making another.
        instance = MakeShared<AssetBundleManager>();
        instance->Start();
    }
    return *instance;
}

// The order matters: the cache index has to be read and the version control set before
// InitializeDownloadRequests, which asks both about every referenced bundle.
void AssetBundleManager::Start() {
    AssetBundleCache::Initialize();
    _versionControl = &AssetBundleVersionControl::Instance();
    _versionControl->OnDownloadableAssetBundlesUpdated.Add(this,
                                                           &AssetBundleManager::OnDownloadableAssetBundlesUpdated);
    Game::OnGameStarted.Add(this, &AssetBundleManager::StopAssetbundlesDownload);
    Game::OnMenuScreenShown.Add(this, &AssetBundleManager::ResumeAssetBundlesDownload);
    ZTEventsManagerController::OnZTEventChangedHandler.Add(this, &AssetBundleManager::OnEventChanged);
    Game::OnMenuScreenShown.Add(this, &AssetBundleManager::DelayedAvailabilityCheck);
    _lastInitializedDownloads = -RestTime();
    InitializeDownloadRequests();
    // Decided once, at the start: a device above the low level may load more characters at the
    // same time.
    _simultaneousCharacterBundleRequests = DeviceInfo::Instance().performanceLevel() > DeviceInfo::PerformanceLevel::Low
                                               ? SIMULTANEOUS_CHARACTER_BUNDLE_REQUESTS_HIGH
                                               : SIMULTANEOUS_CHARACTER_BUNDLE_REQUESTS_LOW;
    CoroutineUtil::StartCoroutine(ProcessCharacterBundleRequests());
}

// Returns the first request for the character, or none. Since new requests join an existing one,
// each list is searched by character alone.
Shared<AssetBundleManager::CharacterBundleRequest> AssetBundleManager::FindCharacterRequest(
    const std::vector<Shared<CharacterBundleRequest>>& requests, CharacterId character) const {
    const auto found = std::ranges::find_if(requests, [character](const Shared<CharacterBundleRequest>& request) {
        return request->characterId == character;
    });
    return found == requests.end() ? nullptr : *found;
}

// A request that is still waiting or already loading takes on the new model request. One that has
// completed is not searched, so asking after that makes a new load.
void AssetBundleManager::EnqueueAsyncCharacterBundleRequest(CharacterId character, int theme,
                                                            Callback<> /*onBundlesLoaded*/,
                                                            const Shared<CharacterModelRequest>& request) {
    // By character alone: a second outfit of a character already queued joins that load.
    for (const auto* list : {&_pendingCharacterBundleRequests, &_activeCharacterBundleRequests}) {
        if (const Shared<CharacterBundleRequest> joined = FindCharacterRequest(*list, character)) {
            joined->RegisterModelRequest(request);
            return;
        }
    }
    const auto created = MakeShared<CharacterBundleRequest>(character, theme);
    created->RegisterModelRequest(request);
    _pendingCharacterBundleRequests.push_back(created);
}

// A waiting load is dropped when RemoveModelRequest returns true. In every other case the search
// goes on among the active loads.
void AssetBundleManager::RemoveAsyncCharacterBundleRequest(const Shared<CharacterModelRequest>& request) {
    if (const Shared<CharacterBundleRequest> pending =
            FindCharacterRequest(_pendingCharacterBundleRequests, request->characterId())) {
        if (pending->RemoveModelRequest(request)) {
            std::erase(_pendingCharacterBundleRequests, pending);
            return;
        }
    }
    if (const Shared<CharacterBundleRequest> active =
            FindCharacterRequest(_activeCharacterBundleRequests, request->characterId())) {
        // The result is ignored here: the bundles of an active load have already been asked for,
        // so it runs on to its completion.
        active->RemoveModelRequest(request);
    }
}

void AssetBundleManager::CharacterBundleRequestCompleted(const CharacterBundleRequest& request) {
    // The request calls this from its own handler, so it is let go of on the next frame, not under its feet.
    const auto found = std::ranges::find_if(_activeCharacterBundleRequests,
                                            [&request](const auto& active) { return active.Get() == &request; });
    if (found != _activeCharacterBundleRequests.end()) {
        // Copied to the completed list before it is erased, so that a reference to the request
        // remains throughout. The list is emptied when ProcessCharacterBundleRequests next wakes.
        _completedCharacterBundleRequests.push_back(*found);
        _activeCharacterBundleRequests.erase(found);
    }
}

// Reaches waiting requests only, matched by address; an active one is left to finish.
void AssetBundleManager::CancelCharacterBundleRequest(const CharacterBundleRequest& request) {
    std::erase_if(_pendingCharacterBundleRequests,
                  [&request](const Shared<CharacterBundleRequest>& pending) { return pending.Get() == &request; });
}

// Runs for as long as the manager does. Each frame it releases the completed requests and then
// starts one waiting request if there is room: with a limit of 2 and 2 active, the others wait
// until one completes.
Routine AssetBundleManager::ProcessCharacterBundleRequests() {
    for (;;) {
        co_await NextFrame();
        _completedCharacterBundleRequests.clear();
        if (_pendingCharacterBundleRequests.empty() ||
            std::ssize(_activeCharacterBundleRequests) >= _simultaneousCharacterBundleRequests) {
            continue;
        }
        // Sorted anew before each start, so that priorities that changed while waiting count. The
        // lowest value goes first, and the stable sort keeps equal ones in order of arrival.
        std::ranges::stable_sort(_pendingCharacterBundleRequests, {},
                                 [](const Shared<CharacterBundleRequest>& request) { return request->GetPriority(); });
        const Shared<CharacterBundleRequest> next = _pendingCharacterBundleRequests.front();
        _pendingCharacterBundleRequests.erase(_pendingCharacterBundleRequests.begin());
        // Made active before any bundle is asked for, because the answers can come inside the
        // calls below and CharacterBundleRequestCompleted looks for the request in this list.
        _activeCharacterBundleRequests.push_back(next);
        // A character with no bundles would wait for ever: it is complete at once.
        if (next->AssetBundleNames.empty()) {
            next->OnBundleLoaded(nullptr);
            continue;
        }
        // Walks a copy of the names, as a handler may run during the loop and change the request.
        // The local reference keeps the request itself alive until the loop ends.
        for (const std::string& name : std::vector(next->AssetBundleNames)) {
            GetAssetBundle(name, {next.Get(), &CharacterBundleRequest::OnBundleLoaded}, true);
        }
    }
}

bool AssetBundleManager::IsLoading(const std::string& name) const {
    return std::ranges::find(_assetBundlesLoading, name) != _assetBundlesLoading.end();
}

// An entry whose bundle has since been destroyed tests as null and counts as not loaded, so the
// next request fetches it again.
bool AssetBundleManager::IsLoaded(const std::string& name) const {
    const auto loaded = _loadedAssetBundles.find(name);
    return loaded != _loadedAssetBundles.end() && loaded->second;
}

// The handler is called exactly once here or later, with none on failure. For a bundle in memory
// that happens before this returns. A request that finds the name loading is answered with that
// load, even if it asked for a synchronous one.
void AssetBundleManager::GetAssetBundle(const std::string& name, Callback<Ref<ResourceBundle>> handler,
                                        bool asynchronous) {
    // Whoever asks now wants the bundle kept: an unload still waiting for the end of the frame would take it away.
    _pendingUnloads.erase(name);
    if (IsLoaded(name)) {
        if (handler) {
            handler(_loadedAssetBundles.at(name));
        }
        return;
    }
    if (IsLoading(name)) {
        _pendingRequests.push_back({name, std::move(handler)});
        return;
    }
    // Marked before the work starts, so that requests made meanwhile join the waiting list instead
    // of opening the same bundle twice.
    _assetBundlesLoading.push_back(name);
    try {
        RequestAssetBundle(name, handler, asynchronous);
    } catch (const std::exception& error) {
        LogError("Exception caught while trying to retrieve an AssetBundle: " + name + "Error: " + error.what());
        // Finished, so that the name can be asked for again and whoever waits for it hears of the failure.
        if (IsLoading(name)) {
            OnRequestFinished(name, handler, nullptr);
        }
    }
}

// Serves whatever version is cached, even an old one, and books a download when a newer one exists
// that the game doesn't ship. The shipped copy is unpacked here only when nothing is cached. With
// 3 cached, 5 the latest and 5 not shipped, the caller gets 3 and 5 is booked.
void AssetBundleManager::RequestAssetBundle(const std::string& name, const Callback<Ref<ResourceBundle>>& handler,
                                            bool asynchronous) {
    const int latest = _versionControl->GetLatestVersionForBundle(name);
    int cached = AssetBundleCache::GetVersionForCachedBundle(name);
    if (latest < 0) {
        LogError("No version information exists for bundle :" + name);
    } else if (cached < latest && !_versionControl->IsBundleVersionShipped(name, latest)) {
        AddDownloadRequest(name, latest);
    }
    if (cached < 0) {
        const int shipped = _versionControl->GetAvailableShippedVersionForBundle(name);
        if (shipped >= 0 && CacheAssetBundle(name, shipped)) {
            // Read back from the cache, so that the load below asks for the version that the index
            // really holds.
            cached = AssetBundleCache::GetVersionForCachedBundle(name);
        }
        // Covers both failures: the game ships no copy, or the copy could not be unpacked or
        // written.
        if (shipped < 0 || cached < 0) {
            LogError("No cached version available for bundle: " + name);
            OnRequestFinished(name, handler, nullptr);
            return;
        }
    }
    if (asynchronous) {
        CoroutineUtil::StartCoroutine(LoadAsynchronously(name, cached, handler));
    } else {
        OnRequestFinished(name, handler, LoadOrRecache(name, cached));
    }
}

// Takes its arguments by value because it goes on after its caller has returned.
Routine AssetBundleManager::LoadAsynchronously(std::string name, int version, Callback<Ref<ResourceBundle>> handler) {
    if (Globals::DEBUG_ENABLE_LOADING_DELAY) {
        co_await Seconds(DEBUG_LOADING_DELAY);
    }
    Ref<ResourceBundle> bundle;
    try {
        const Shared<ObjectLoad> load = AssetBundleCache::LoadAssetBundleAsync(name, version);
        if (load) {
            co_await load;
            bundle = load->Result<ResourceBundle>();
        }
        // A load that started but gave no bundle points to a bad file, which is worth copying
        // again. When no load started, the bundle was not cached at that version and there is
        // nothing to repair.
        if (!bundle && load) {
            bundle = LoadOrRecache(name, version);
        }
    } catch (const std::exception& error) {
        LogError("Exception caught while trying to retrieve an AssetBundle: " + name + "Error: " + error.what());
        bundle = nullptr;
    }
    // Reached on success and on failure alike; otherwise the name would stay marked as loading and
    // later requests would wait without an answer.
    OnRequestFinished(name, handler, bundle);
}

Ref<ResourceBundle> AssetBundleManager::LoadOrRecache(const std::string& name, int version) {
    if (Ref<ResourceBundle> bundle = AssetBundleCache::LoadAssetBundle(name, version)) {
        return bundle;
    }
    // A damaged file would otherwise stay indexed, and its bundle missing for good: copy it again, once.
    const int shipped = _versionControl->GetAvailableShippedVersionForBundle(name);
    // Goes on only if the file is there but would not open, and a shipped copy can replace it.
    // Without that copy the file is kept, since deleting it would gain nothing.
    if (!AssetBundleCache::IsAssetBundleCached(name, version) || shipped < 0) {
        return nullptr;
    }
    // Removed first, because the cache refuses to replace a version by an older one: a damaged 5
    // could not give way to a shipped 4.
    AssetBundleCache::RemoveFromCache(name, version);
    if (!CacheAssetBundle(name, shipped)) {
        return nullptr;
    }
    // Asks for the shipped version, which may differ from the one that failed.
    return AssetBundleCache::LoadAssetBundle(name, shipped);
}

// The bundle is stored and the name unmarked before any handler runs. A handler that asks for the
// same name again thus gets it from memory, or starts a fresh request after a failure.
void AssetBundleManager::OnRequestFinished(const std::string& name, const Callback<Ref<ResourceBundle>>& handler,
                                           Ref<ResourceBundle> bundle) {
    if (!bundle) {
        LogError("AssetBundle request finished unsuccessfully for bundle: " + name);
    } else {
        _loadedAssetBundles[name] = bundle;
    }
    std::erase(_assetBundlesLoading, name);
    // Taken out first, so that a handler that throws, or asks for the bundle again, leaves nobody waiting.
    std::vector<PendingRequest> waiting;
    std::vector<PendingRequest> others;
    for (PendingRequest& request : _pendingRequests) {
        (request.name == name ? waiting : others).push_back(std::move(request));
    }
    _pendingRequests = std::move(others);
    // The request that started the load is answered first, then the waiting ones in the order in
    // which they asked.
    Answer(name, handler, bundle);
    for (const PendingRequest& request : waiting) {
        Answer(name, request.handler, bundle);
    }
}

void AssetBundleManager::Answer(const std::string& name, const Callback<Ref<ResourceBundle>>& handler,
                                const Ref<ResourceBundle>& bundle) {
    if (!handler) {
        return;
    }
    // Each handler has its own try block, so one that throws doesn't keep the others from their
    // answer.
    try {
        handler(bundle);
    } catch (const std::exception& error) {
        LogError("Exception caught while trying to retrieve an AssetBundle: " + name + "Error: " + error.what());
    }
}

// Unpacks the copy in the game's resources into the cache under the given version. The packed
// asset carries no version that is checked here, so the caller has to pass the right one. False
// means that the asset is missing, can't be unpacked or was not stored.
bool AssetBundleManager::CacheAssetBundle(const std::string& name, int version) {
    const std::string path = Paths::Combine(ASSET_BUNDLE_RESOURCES_PATH, name);
    const Ref<TextAsset> packed = Resources::Load<TextAsset>(path);
    if (!packed) {
        LogError("Cannot load bundle from resources: " + path);
        return false;
    }
    Bytes bytes;
    try {
        bytes = Decompress(packed->Data(), COMPRESSION_SIGNATURE);
    } catch (const std::exception& error) {
        // Start-up steps through this too, and the loading screen must go on without the bundle.
        LogError("Cannot unpack bundle from resources: " + path + " " + error.what());
        return false;
    }
    return AssetBundleCache::CacheAssetBundle(name, version, bytes);
}

// Yields its progress after each bundle, so the caller can spread the work and show it: four
// needed bundles give 0.25, 0.5, 0.75 and 1. With none needed it ends without yielding, which also
// avoids a division by zero.
Routine AssetBundleManager::CacheNeededAssetBundles() {
    const VersionMap needed = _versionControl->GetNeededBundles();
    // Reset before the early return, so that GetPreCachedBundles then reports "Complete(0)" and
    // not the counts of an earlier run.
    attemptingToPrecacheAmount = 0;
    succesfullyPrecached = 0;
    if (needed.empty()) {
        co_return;
    }
    // Holds back the saving of the index, which is then written once at the end and not after each
    // bundle.
    AssetBundleCache::StartBulkCaching();
    int processed = 0;
    for (const auto& [name, version] : needed) {
        const int latest = _versionControl->GetLatestVersionForBundle(name);
        // Nothing shipped means nothing to unpack, so all that can be done is to book a download
        // if the cached version is behind.
        if (_versionControl->GetAvailableShippedVersionForBundle(name) < 0) {
            if (AssetBundleCache::GetVersionForCachedBundle(name) < latest) {
                AddDownloadRequest(name, latest);
            }
        } else if (!AssetBundleCache::IsAssetBundleCached(name, version)) {
            // Counts only bundles that need unpacking; those already cached or awaiting a download
            // don't appear in the report.
            ++attemptingToPrecacheAmount;
            if (CacheAssetBundle(name, _versionControl->GetAvailableShippedVersionForBundle(name))) {
                ++succesfullyPrecached;
            }
        }
        ++processed;
        co_yield static_cast<float>(processed) / static_cast<float>(needed.size());
    }
    AssetBundleCache::EndBulkCaching();
}

// Runs through without yielding, so it can hold up the frame while bundles are unpacked;
// OnEventChanged therefore puts it off during a run.
void AssetBundleManager::PerformAvailabilityCheck() {
    const VersionMap needed = _versionControl->GetNeededBundles();
    AssetBundleCache::StartBulkCaching();
    bool allWell = true;
    for (const auto& [name, version] : needed) {
        // The index is asked first, and unpacking is tried only if its version differs. One
        // failure settles the result, so the loop stops there.
        allWell = AssetBundleCache::GetVersionForCachedBundle(name) == version || CacheAssetBundle(name, version);
        if (!allWell) {
            break;
        }
    }
    // Also reached after a failure, so that the bundles stored up to then are saved in the index.
    AssetBundleCache::EndBulkCaching();
    if (!allWell) {
        LogError("We do not have all the necessary bundles cached. Please free some disk space and restart the App.");
        Flurry::LogEvent(Flurry::EVENT_ASSET_BUNDLE_AVAILABILITY_CHECK_FAILED);
    }
}

// Checks at once outside a run. During a run, or before there is a game, it only sets a flag,
// which DelayedAvailabilityCheck takes up when the menu is next shown.
void AssetBundleManager::OnEventChanged() {
    if (Game::Instance() && !IsInGame()) {
        PerformAvailabilityCheck();
    } else {
        _delayedAvailabilityCheck = true;
    }
}

void AssetBundleManager::DelayedAvailabilityCheck() {
    if (_delayedAvailabilityCheck) {
        // Cleared before the check, so that several event changes during one run lead to a single
        // check.
        _delayedAvailabilityCheck = false;
        PerformAvailabilityCheck();
    }
}

// For repeated calls in one frame the last flag counts. Each call starts a routine, but the first
// to wake handles every waiting name and the rest find nothing to do.
void AssetBundleManager::UnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects) {
    _pendingUnloads[name] = unloadAllLoadedObjects;
    CoroutineUtil::StartCoroutine(UnloadAtEndOfFrame());
}

Routine AssetBundleManager::UnloadAtEndOfFrame() {
    co_await EndOfFrame();
    std::vector<std::string> done;
    for (const auto& [name, unloadAll] : _pendingUnloads) {
        // A bundle still on its way can't be unloaded yet. Its name stays in the list until a
        // later call to UnloadAssetBundle starts another pass, or a new request for it removes it.
        if (IsLoading(name)) {
            continue;
        }
        const auto loaded = _loadedAssetBundles.find(name);
        if (loaded != _loadedAssetBundles.end()) {
            if (loaded->second) {
                // Destroy takes the objects loaded from the bundle along with it; Keep leaves them
                // to their users.
                loaded->second->Unload(unloadAll ? ResourceBundle::Loaded::Destroy : ResourceBundle::Loaded::Keep);
            }
            _loadedAssetBundles.erase(name);
        }
        done.push_back(name);
    }
    // Erased after the loop, which would otherwise lose its place in the map.
    for (const std::string& name : done) {
        _pendingUnloads.erase(name);
    }
}

void AssetBundleManager::ClearCache() {
    AssetBundleCache::ClearCache();
}

// Builds the book from scratch out of the bundles that the available characters refer to, leaving
// out those cached or shipped at their latest version. The time noted here starts the rest period
// that CanReinitializeDownloads checks.
void AssetBundleManager::InitializeDownloadRequests() {
    _lastInitializedDownloads = Time::SinceSceneLoad();
    _pendingDownloads.clear();
    const Ref<Factories> factories = Factories::Instance();
    for (const auto& [character, model] : CharacterManager::GetAvailableCharacters(false)) {
        if (!factories) {
            break;
        }
        for (const std::string& name : factories->GetReferencedAssetBundleNames(character)) {
            const int latest = _versionControl->GetLatestVersionForBundle(name);
            if (!AssetBundleCache::IsAssetBundleCached(name, latest) &&
                !_versionControl->IsBundleVersionShipped(name, latest)) {
                AddDownloadRequest(name, latest);
            }
        }
    }
    // An empty book means that nothing is left to download, and that is what the save is told.
    UserSave::SetAllAssetBundlesDownloaded(_pendingDownloads.empty());
    attemptingToDownloadAmount = static_cast<std::int32_t>(_pendingDownloads.size());
    succesfullyDownloaded = 0;
}

void AssetBundleManager::AddDownloadRequest(const std::string& name, int version) {
    auto booked = _pendingDownloads.find(name);
    if (booked == _pendingDownloads.end()) {
        _pendingDownloads[name] = version;
    } else if (version < booked->second) {
        booked.value() = version;
    }
}

// A booking is met by its own version or a newer one: with 3 booked, storing 3 or 4 clears it,
// while 2 leaves it.
void AssetBundleManager::ResolveDownloadRequest(const std::string& name, int version) {
    const auto booked = _pendingDownloads.find(name);
    if (booked != _pendingDownloads.end() && version >= booked->second) {
        _pendingDownloads.erase(name);
    }
}

// Drops the booking whatever its version, so a failed download isn't tried again until the name is
// booked anew.
void AssetBundleManager::FailDownloadRequest(const std::string& name, int version) {
    if (!_pendingDownloads.erase(name)) {
        LogError("No pending download found for failed download: " + name + " version " + std::to_string(version));
    }
}

// An update of the downloadable bundles lets the book be made again at once, and asking uses that
// up. Otherwise the rest time has to pass: made at second 5 with a rest of 10, it may be made
// again after second 15.
bool AssetBundleManager::CanReinitializeDownloads() {
    if (_downloadableBundlesUpdated) {
        _downloadableBundlesUpdated = false;
        return true;
    }
    return _lastInitializedDownloads + RestTime() < Time::SinceSceneLoad();
}

void AssetBundleManager::ResumeAssetBundlesDownload() {
    // Each pass either starts the bulk download, does nothing, or makes the book again; the last at most once.
    for (bool rebuilt = false;; rebuilt = true) {
        // The book is used as it stands only if no update has arrived since; after an update it is
        // out of date and made again below.
        if (!_pendingDownloads.empty() && !_downloadableBundlesUpdated) {
            if (!_isDownloading && !IsInGame()) {
                _currentDownloaderRoutine = CoroutineUtil::StartCoroutine(DownloadAllAssetBundles());
            }
            return;
        }
        if (rebuilt || !CanReinitializeDownloads()) {
            return;
        }
        InitializeDownloadRequests();
        if (_pendingDownloads.empty()) {
            return;
        }
    }
}

void AssetBundleManager::StopAssetbundlesDownload() {
    if (_isDownloading) {
        CoroutineUtil::StopCoroutine(_currentDownloaderRoutine);
        _isDownloading = false;
    }
}

Routine AssetBundleManager::DownloadAllAssetBundles() {
    // The game carries every bundle that a player can use, so the book is kept for the reports alone.
    co_return;
}

// Only notes the change; the book is made again when ResumeAssetBundlesDownload next runs.
void AssetBundleManager::OnDownloadableAssetBundlesUpdated() {
    _downloadableBundlesUpdated = true;
}

// Three of five gives "3/5", and five of five gives "Complete(5)".
std::string AssetBundleManager::GetPreCachedBundles() const {
    return succesfullyPrecached == attemptingToPrecacheAmount
               ? "Complete(" + std::to_string(attemptingToPrecacheAmount) + ")"
               : std::to_string(succesfullyPrecached) + "/" + std::to_string(attemptingToPrecacheAmount);
}

std::string AssetBundleManager::GetDownloadedBundles() const {
    return succesfullyDownloaded == attemptingToDownloadAmount
               ? "Complete(" + std::to_string(attemptingToDownloadAmount) + ")"
               : std::to_string(succesfullyDownloaded) + "/" + std::to_string(attemptingToDownloadAmount);
}

// Every item ends with the separator, the last one too; ParseAssetBundleVersionData skips the
// empty piece that this can leave. No map gives empty text.
std::string AssetBundleManager::SerializeAssetBundleVersionData(const VersionMap* map) {
    std::string text;
    if (!map) {
        return text;
    }
    for (const auto& [name, version] : *map) {
        text.append(name).append(1, VALUE_SEPARATOR).append(std::to_string(version)).append(1, ITEM_SEPARATOR);
    }
    return text;
}

// Reads what SerializeAssetBundleVersionData writes. An item counts only if it splits into exactly
// two parts and the second is a number.
AssetBundleManager::VersionMap AssetBundleManager::ParseAssetBundleVersionData(std::string_view text) {
    VersionMap map;
    for (const std::string& item : Text::Split(text, ITEM_SEPARATOR)) {
        const std::vector<std::string> parts = Text::Split(item, VALUE_SEPARATOR);
        if (parts.size() != 2) {
            continue;
        }
        // A write cut short, or a file edited by hand, must not stop the game at every start: skip what is wrong.
        const std::optional<int> version = TryParseNumber<int>(parts[1]);
        // Of two items with the same name, the first is kept.
        if (!version || map.contains(parts[0])) {
            continue;
        }
        map[parts[0]] = *version;
    }
    return map;
}

std::string AssetBundleManager::GetAssetBundlesCachePath() {
    return DeviceUtility::GetUserDataPath();
}

// Joins the server, a folder and the file name. With the defaults on Android and bundles version
// 7, the folder is the game's version followed by "/v7/android", and "Hat" becomes "hat.bytes". A
// platform without a folder gives none, and the caller then gives up the download.
std::optional<std::string> AssetBundleManager::GetAssetBundlesServerURL(const std::string& name) const {
    std::string platformFolder;
    switch (PlatformManager::Get()) {
        case PlatformKind::Android:
        // Editors and Windows share the Android folder.
        case PlatformKind::MacEditor:
        case PlatformKind::WindowsEditor:
        case PlatformKind::Windows:
            platformFolder = Settings().GetValue("asset_bundle_server_android_folder", SERVER_DIR_ANDROID);
            break;
        case PlatformKind::iOS:
            platformFolder = Settings().GetValue("asset_bundle_server_ios_folder", SERVER_DIR_IOS);
            break;
        default:
            LogError("No Asset Bundle directory found for platform: " + ToText(PlatformManager::Get()));
            return std::nullopt;
    }
    const std::string folder = DeviceUtility::GetBundleVersion() + "/v" +
                               std::to_string(UserSave::latestAvailableAssetBundlesVersion()) + "/" + platformFolder;
    const std::string base = Settings().GetValue("asset_bundle_server", DEFAULT_SERVER_URL.Get());
    const std::string extension = Settings().GetValue("asset_bundle_using_extension", USING_BUNDLE_EXTENSION)
                                      ? Settings().GetValue("asset_bundle_extension", ASSET_BUNDLE_EXTENSION)
                                      : std::string();
    return Paths::Combine(Paths::Combine(base, folder), Text::ToLower(name) + extension);
}

// Ends by either clearing the booking through ResolveDownloadRequest or dropping it through
// FailDownloadRequest, so no failure leaves the name booked. The name is a copy because the
// routine runs over many frames.
Routine AssetBundleManager::DownloadAssetBundle(std::string name, int version) {
    const std::optional<std::string> address = GetAssetBundlesServerURL(name);
    if (!address) {
        FailDownloadRequest(name, version);
        co_return;
    }
    const Shared<IRequest> request = WebClient::CreateGet(AbsoluteUri(*address));
    request->SetTimeout(Settings().GetValue("asset_bundle_request_timeout", REQUEST_DOWNLOAD_TIMEOUT));
    request->SetMaxBackOffTime(Settings().GetValue("asset_bundle_request_max_backoff_time", REQUEST_MAX_BACKOFF_TIME));
    request->SetMaxResponseSize(ResponseLimits::ASSET_BUNDLE);
    WebClient::SendRequest(request);
    // Looks once a frame, so the game runs on while the download is under way.
    while (!request->isFinished()) {
        co_await NextFrame();
    }
    bool cached = false;
    // A request can succeed without a body, so the response and its bytes are both checked before
    // they are unpacked.
    if (request->isSuccessful() && request->response() && request->response()->bytes()) {
        try {
            const Bytes bytes = Decompress(*request->response()->bytes(), COMPRESSION_SIGNATURE);
            // Stays false if unpacking throws or the cache refuses the bundle, for instance
            // because a newer version is already stored.
            cached = AssetBundleCache::CacheAssetBundle(name, version, bytes);
        } catch (const std::exception& error) {
            LogError("Attempt to download from the server failed. Error message: " + std::string(error.what()));
        }
        if (cached) {
            ++succesfullyDownloaded;
            ResolveDownloadRequest(name, version);
        } else {
            LogError("Attempt to cache downloaded bundle from the server failed.");
        }
    } else {
        if (request->isFinished()) {
            // -1 stands for no response at all, which tells a lost connection from an error status
            // in the report.
            const int status = request->response() ? request->response()->status() : -1;
            Flurry::LogEventWithSeveralParameters(Flurry::EVENT_ASSET_BUNDLE_FAILED_DOWNLOAD, DOWNLOAD_FAILURE_KEYS,
                                                  name + ";" + std::to_string(version) + ";" + std::to_string(status) +
                                                      ";" + Utils::GetContryCodeFromLocale(DeviceUtility::GetLocale()));
        }
        LogError("Attempt to download from the server failed. Error message: " +
                 DescribeException(request->exception()));
    }
    if (!cached) {
        FailDownloadRequest(name, version);
    }
}

// A snapshot as text, with one indented line for each name under its heading. A name can stand in
// several sections, or more than once under PENDING when several callers wait for it.
std::string AssetBundleManager::DebugRequestStatus(const std::string& name) const {
    std::string status = "REQUESTED: " + name + "\n";
    const auto section = [&status](std::string_view title, const auto& names) {
        status.append(title);
        for (const std::string& entry : names) {
            status.append(STATUS_INDENT).append(entry).append("\n");
        }
    };
    std::vector<std::string> loaded;
    // Lists each stored entry, even one whose bundle has since been destroyed, so it can show more
    // than IsLoaded would confirm.
    for (const auto& [entry, bundle] : _loadedAssetBundles) {
        loaded.push_back(entry);
    }
    std::vector<std::string> pending;
    for (const PendingRequest& request : _pendingRequests) {
        pending.push_back(request.name);
    }
    std::vector<std::string> unloading;
    for (const auto& [entry, unloadAll] : _pendingUnloads) {
        unloading.push_back(entry);
    }
    section("LOADED:\n", loaded);
    section("LOADING:\n", _assetBundlesLoading);
    section("PENDING:\n", pending);
    section("UNLOADING:\n", unloading);
    return status;
}

}  // namespace zemlin
