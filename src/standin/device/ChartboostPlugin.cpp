/*
 * Acts as the network's native plug-in: the game calls it through the methods declared at the end,
 * and hears back through messages to one receiver object. Caching marks a location at once and
 * reports it after the load time; showing removes the mark, puts up the full-screen ad and posts
 * the opening messages now and the closing ones when the ad ends.
 */
#include <set>
#include <string>

#include "ads/networks/chartboost/ChartboostBridges.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/native/NativeClass.h"
#include "standin/device/AdNetworkPlayer.h"
#include "standin/device/FullScreenAd.h"
#include "standin/device/NativeClasses.h"

// The Chartboost network's plug-in on the phone: it starts at once, loads any location, and its player watches every
// rewarded video to its end.

namespace zemlin {

namespace {

// With no delay the message is posted straight away; otherwise the ad player's timer sends it.
void Answer(const char* callback, std::string location = {}, float seconds = 0) {
    if (seconds > 0) {
        AdNetworkPlayer::PostLater(seconds, ChartboostAndroid::CALLBACK_RECEIVER_NAME, callback, std::move(location));
    } else {
        NativeBridge::Post(ChartboostAndroid::CALLBACK_RECEIVER_NAME, callback, std::move(location));
    }
}

class ChartboostPlugin {
public:
    void StartSession(const std::string& /*appId*/, const std::string& /*appSignature*/,
                      const std::string& /*engineVersion*/, bool /*consentGiven*/) {
        Answer("callback_onInitFinished", "true");
    }

    // The location counts as cached from this call on, a second before the message says so.
    void CacheInterstitial(const std::string& location) {
        _interstitials.insert(location);
        Answer("callback_didCacheInterstitial", location, AdNetworkPlayer::LOAD_SECONDS);
    }

    bool HasCachedInterstitial(const std::string& location) const { return _interstitials.contains(location); }

    void ShowInterstitial(const std::string& location) {
        // An ad is used up when its showing starts, so a location cached again while the ad is up
        // stays cached afterwards.
        _interstitials.erase(location);
        FullScreenAd::Show(AdNetworkPlayer::INTERSTITIAL_SECONDS);
        Answer("callback_didDisplayInterstitial", location);
        // Uses the same duration as the full-screen ad, so the closing messages fall due as it
        // ends.
        Answer("callback_didDismissInterstitial", location, AdNetworkPlayer::INTERSTITIAL_SECONDS);
        Answer("callback_didCloseInterstitial", location, AdNetworkPlayer::INTERSTITIAL_SECONDS);
    }

    void CacheRewardedVideo(const std::string& location) {
        _videos.insert(location);
        Answer("callback_didCacheRewardedVideo", location, AdNetworkPlayer::LOAD_SECONDS);
    }

    bool HasCachedRewardedVideo(const std::string& location) const { return _videos.contains(location); }

    void ShowRewardedVideo(const std::string& location) {
        _videos.erase(location);
        FullScreenAd::Show(AdNetworkPlayer::VIDEO_SECONDS);
        Answer("callback_willDisplayVideo", location);
        Answer("callback_didDisplayRewardedVideo", location);
        // The completion message is requested before the two closing ones, and all three are due
        // after the video's 5 seconds.
        Answer("callback_didCompleteRewardedVideo", location, AdNetworkPlayer::VIDEO_SECONDS);
        Answer("callback_didDismissRewardedVideo", location, AdNetworkPlayer::VIDEO_SECONDS);
        Answer("callback_didCloseRewardedVideo", location, AdNetworkPlayer::VIDEO_SECONDS);
    }

    // Exposed as plain fields, which the game's side reaches by the names given at the
    // declaration.
    bool debugLogsEnabled = false;
    bool shouldRequestInterstitial = true;
    bool shouldDisplayInterstitial = true;
    bool shouldRequestInterstitialsInFirstSession = true;

private:
    std::set<std::string> _interstitials;  ///< Loaded, and not yet shown.
    std::set<std::string> _videos;
};

}  // namespace

void DeclareChartboostPlugin() {
    using Plugin = ChartboostPlugin;
    // The strings are the names the game's side calls by, so renaming a member here is harmless,
    // but changing a string breaks the link. Three fields carry a "delegate_" prefix that their
    // members lack.
    NativeClass<Plugin>(ChartboostAndroid::NATIVE_CLASS)
        .Constructor<>()
        .Method("startSession", &Plugin::StartSession)
        .Method("cacheInterstitial", &Plugin::CacheInterstitial)
        .Method("showInterstitial", &Plugin::ShowInterstitial)
        .Method("hasCachedInterstitial", &Plugin::HasCachedInterstitial)
        .Method("cacheRewardedVideo", &Plugin::CacheRewardedVideo)
        .Method("showRewardedVideo", &Plugin::ShowRewardedVideo)
        .Method("hasCachedRewardedVideo", &Plugin::HasCachedRewardedVideo)
        .Field("debugLogsEnabled", &Plugin::debugLogsEnabled)
        .Field("delegate_shouldRequestInterstitial", &Plugin::shouldRequestInterstitial)
        .Field("delegate_shouldDisplayInterstitial", &Plugin::shouldDisplayInterstitial)
        .Field("delegate_shouldRequestInterstitialsInFirstSession", &Plugin::shouldRequestInterstitialsInFirstSession);
}

}  // namespace zemlin
