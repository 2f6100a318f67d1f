/*
 * Translates the static TapJoy events into the ad system's reports about video slots. For a load,
 * CacheVideo notes the slot under its cache id, and the success or failure answer takes it out
 * again and reports it. For a show, ShowVideo notes the slot and location, and the view and video
 * events that follow report on those. The end of a video is only remembered; the watched report
 * goes out when the view disappears, just before the dismissal.
 */
#include "ads/networks/tapjoy/TapJoyAdProvider.h"

#include <algorithm>
#include <exception>

#include "ads/networks/bridge/PendingLoads.h"
#include "ads/networks/tapjoy/TapJoy.h"
#include "foundation/collections/CollectionExtensions.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

void TapJoyAdProvider::CheckPlatformSupport(const AdProviderConfiguration& configuration) {
    // Video needs a supported platform and both texts; an empty app id or an empty SDK key alone
    // turns it off.
    _supportedAdTypes[AdType::Video] =
        TapJoy::IsSupportedOnPlatform() && !configuration.appID.empty() && !configuration.appSDKKey.empty();
}

void TapJoyAdProvider::OnInitialize(const AdProviderConfiguration& configuration) {
    // The events are static and outlast one initialization, so attaching again would handle each
    // answer twice.
    if (!_addedListeners) {
        TapJoy::onInitializeFinished.Add(this, &TapJoyAdProvider::OnInitializeFinished);
        TapJoy::onFullScreenAdSuccess.Add(this, &TapJoyAdProvider::OnFullScreenAdSuccess);
        TapJoy::onFullScreenAdFail.Add(this, &TapJoyAdProvider::OnFullScreenAdFail);
        TapJoy::onVideoError.Add(this, &TapJoyAdProvider::OnVideoError);
        TapJoy::onViewDidAppear.Add(this, &TapJoyAdProvider::OnVideoStart);
        TapJoy::onViewDidDisappear.Add(this, &TapJoyAdProvider::OnViewDidDisappear);
        TapJoy::onVideoComplete.Add(this, &TapJoyAdProvider::OnVideoComplete);
        _addedListeners = true;
    }
    try {
        // TapJoy is shared by the whole program and may be connected already. Its Initialize would
        // then refuse without raising the connect event, so the provider has to finish here by
        // itself.
        if (TapJoy::isInitialized()) {
            FinishInitialization(true);
        } else {
            TapJoy::Initialize(configuration.appID, configuration.appSDKKey);
        }
    } catch (const std::exception& error) {
        LogError(error.what());
        // An exception while starting counts as a failed initialization, so the ad system still
        // gets its answer.
        FinishInitialization(false);
    }
}

void TapJoyAdProvider::OnInitializeFinished(const std::string& /*result*/) {
    // The plug-in has read the result already, by its own rule: a start that it did not count as connected would leave
    // every later request unanswered.
    FinishInitialization(TapJoy::isInitialized());
}

void TapJoyAdProvider::CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    // Noted before the request goes out, so that even an immediate answer finds its slot. Only the
    // address is kept: the slot must outlive the load, and a second request for the same id
    // replaces the first one's entry.
    _cacheIDToSlot[cacheID] = &slot;
    eventInvoker().StartedCachingAd(AdType::Video, ID, GetTierForCacheId(cacheID), slot);
    TapJoy::GetFullScreenAd(cacheID);
}

bool TapJoyAdProvider::HasCachedVideo(const std::string& cacheID) {
    // Answered from the provider's own list, without asking the network.
    return std::ranges::find(_cachedIDs, cacheID) != _cachedIDs.end();
}

void TapJoyAdProvider::OnFullScreenAdSuccess(const std::string& cacheID) {
    // Offer wall answers arrive through the same event. Without this test the placement would be
    // listed as a ready video and then logged as unknown.
    if (cacheID == OFFER_WALL_PLACEMENT) {
        return;
    }
    // Listed before the slot is looked up, so a placement that nobody waits for still counts as
    // cached, although it is logged below.
    _cachedIDs.push_back(cacheID);
    const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID);
    if (!slot) {
        LogError("Received cache success for cacheId not in dictionary: " + cacheID);
        return;
    }
    eventInvoker().CachedAd(AdType::Video, ID, GetTierForCacheId(cacheID), *slot, false);
}

void TapJoyAdProvider::OnFullScreenAdFail(const std::string& cacheID) {
    const std::string tier = GetTierForCacheId(cacheID);
    // Withdraws one earlier ready report: a placement that is listed twice stays listed once.
    RemoveOneCachedID(cacheID);
    if (const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID)) {
        eventInvoker().FailedToCacheAd(AdType::Video, ID, tier, *slot);
        return;
    }
    LogError("Received cache failed for cacheId not in dictionary: " + cacheID);
    // The failed id matches no request, so every waiting video slot is given up. With "a" and "b"
    // waiting, a failure for "c" reports both of their slots.
    std::vector<const AdCacheSlotInfo*> failed;
    for (const auto& [each, slot] : _cacheIDToSlot) {
        if (slot->adType == AdType::Video) {
            failed.push_back(slot);
        }
    }
    // The entries go before any report is sent, so a listener that starts a new load at once
    // neither disturbs the walk nor loses its new entry.
    RemoveWhere(_cacheIDToSlot, [](const auto& entry) { return entry.second->adType == AdType::Video; });
    for (const AdCacheSlotInfo* slot : failed) {
        eventInvoker().FailedToCacheAd(AdType::Video, ID, tier, *slot);
    }
}

void TapJoyAdProvider::ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                 const std::string& cacheID) {
    // The ready entry is used up by the attempt to show, not by the video's start.
    RemoveOneCachedID(cacheID);
    _showVideoCacheSlot = &slot;
    _showVideoAdLocation = &location;
    TapJoy::ShowFullScreenAd(cacheID);
}

void TapJoyAdProvider::OnVideoStart(const std::string& cacheID) {
    // View events come for other placements too; those outside this provider's video ids are
    // ignored.
    if (!IsVideoCacheIDValid(cacheID)) {
        return;
    }
    // Clears an end left over from an earlier video, which would otherwise count this one as
    // watched.
    _completedVideo = false;
    eventInvoker().ShowedAd(AdType::Video, ID, GetTierForCacheId(cacheID), *_showVideoCacheSlot, *_showVideoAdLocation);
}

void TapJoyAdProvider::OnVideoComplete() {
    // The event names no placement, so the end is held until OnViewDidDisappear, which knows the
    // cache id.
    _completedVideo = true;
}

void TapJoyAdProvider::OnViewDidDisappear(const std::string& cacheID) {
    if (!IsVideoCacheIDValid(cacheID)) {
        return;
    }
    const std::string tier = GetTierForCacheId(cacheID);
    if (_completedVideo) {
        // Cleared before the report, so one completed video is reported as watched once.
        _completedVideo = false;
        eventInvoker().FinishedWatchingVideo(ID, tier, *_showVideoCacheSlot, *_showVideoAdLocation);
    }
    eventInvoker().DismissedAd(AdType::Video, ID, tier, *_showVideoCacheSlot, *_showVideoAdLocation);
}

// The error names no placement either; the report relies on the slot and location that ShowVideo
// stored.
void TapJoyAdProvider::OnVideoError(const std::string& /*error*/) {
    eventInvoker().FailedToShowAd(AdType::Video, ID, GetCurrentTier(_showVideoCacheSlot), *_showVideoCacheSlot,
                                  *_showVideoAdLocation);
}

bool TapJoyAdProvider::IsVideoCacheIDValid(const std::string& cacheID) {
    // Filled at the first use and then kept. While the list is empty, each call asks for it again.
    if (_allVideoCacheIDs.empty()) {
        _allVideoCacheIDs = GetAllCacheIDsAsList(AdType::Video);
    }
    return std::ranges::find(_allVideoCacheIDs, cacheID) != _allVideoCacheIDs.end();
}

// Erases the first match only and does nothing for an id that isn't listed.
void TapJoyAdProvider::RemoveOneCachedID(const std::string& cacheID) {
    if (const auto found = std::ranges::find(_cachedIDs, cacheID); found != _cachedIDs.end()) {
        _cachedIDs.erase(found);
    }
}

void TapJoyAdProvider::LogError(const std::string& message) {
    QuexDebug::LogError("[TapJoy] " + message);
}

}  // namespace zemlin
