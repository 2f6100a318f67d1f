/*
 * Forms the meeting point between the game and the native Chartboost plug-in. Requests go down
 * through the virtual methods, which each platform implements; answers come up as text messages to
 * the private callbacks, which raise the matching public event. The facade subscribes to those
 * events once, right after it makes the bridge. Loads and shows return nothing, so their outcome
 * is known only from the events.
 */
#pragma once

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A Chartboost location: the ad system's cache id.
using ChartboostLocationCallback = Event<const std::string& /*location*/>;

/// What each platform's Chartboost bridge offers. The native side's callbacks arrive as messages named
/// "callback_" and the event, on the bridge's scene object "ChartboostBridgeReceiver".
class IChartboostPlatformBridge : public Component {
public:
    static void Describe(TypeBuilder<IChartboostPlatformBridge>& type);

    // Becomes the name of the scene object on which the bridge is made. The native side addresses
    // its messages to that name, so the two must agree.
    static constexpr char CALLBACK_RECEIVER_NAME[] = "ChartboostBridgeReceiver";

    // These events are public so that the facade can forward them. An event added here reaches the
    // game only if it also gets a callback, a handler in Describe and a forward in the facade.
    ChartboostLocationCallback didCacheInterstitial;
    ChartboostLocationCallback didFailToLoadInterstitial;
    ChartboostLocationCallback didDismissInterstitial;
    ChartboostLocationCallback didCloseInterstitial;
    ChartboostLocationCallback didClickInterstitial;
    ChartboostLocationCallback didDisplayInterstitial;
    ChartboostLocationCallback didCacheRewardedVideo;
    ChartboostLocationCallback didFailToLoadRewardedVideo;
    ChartboostLocationCallback didDismissRewardedVideo;
    ChartboostLocationCallback didCloseRewardedVideo;
    ChartboostLocationCallback didClickRewardedVideo;
    ChartboostLocationCallback didCompleteRewardedVideo;
    ChartboostLocationCallback didDisplayRewardedVideo;
    ChartboostLocationCallback willDisplayVideo;
    // The one event that carries no location: true when the native side sent this platform's
    // success word.
    Event<bool> onInitFinished;

    // May be called more than once on the same bridge, so an implementation must accept repeated
    // starts.
    virtual void StartSession(const std::string& appId, const std::string& appSignature, bool consentGiven) = 0;
    virtual void CacheInterstitial(const std::string& location) = 0;
    virtual void ShowInterstitial(const std::string& location) = 0;
    // Answers at once by its return value, unlike a load, which is answered later by an event.
    virtual bool HasCachedInterstitial(const std::string& location) = 0;
    virtual void SetShouldRequestInterstitial(bool value) = 0;
    virtual void SetShouldDisplayInterstitial(bool value) = 0;
    virtual void SetShouldRequestInterstitialsInFirstSession(bool value) = 0;
    virtual void CacheRewardedVideo(const std::string& location) = 0;
    virtual void ShowRewardedVideo(const std::string& location) = 0;
    virtual bool HasCachedRewardedVideo(const std::string& location) = 0;

protected:
    /// The native side's word for a successful start: "true" on Android, "YES" on iPhone.
    virtual const char* InitSuccessText() const = 0;

private:
    // The callbacks are private, as only the handlers that Describe registers should reach them;
    // Describe can take their addresses because it is a member. Each passes its location on
    // unchanged.
    void callback_didCacheInterstitial(const std::string& location) { didCacheInterstitial.Raise(location); }
    void callback_didFailToLoadInterstitial(const std::string& location) { didFailToLoadInterstitial.Raise(location); }
    void callback_didDismissInterstitial(const std::string& location) { didDismissInterstitial.Raise(location); }
    void callback_didCloseInterstitial(const std::string& location) { didCloseInterstitial.Raise(location); }
    void callback_didClickInterstitial(const std::string& location) { didClickInterstitial.Raise(location); }
    void callback_didDisplayInterstitial(const std::string& location) { didDisplayInterstitial.Raise(location); }
    void callback_didCacheRewardedVideo(const std::string& location) { didCacheRewardedVideo.Raise(location); }
    void callback_didFailToLoadRewardedVideo(const std::string& location) {
        didFailToLoadRewardedVideo.Raise(location);
    }
    void callback_didDismissRewardedVideo(const std::string& location) { didDismissRewardedVideo.Raise(location); }
    void callback_didCloseRewardedVideo(const std::string& location) { didCloseRewardedVideo.Raise(location); }
    void callback_didClickRewardedVideo(const std::string& location) { didClickRewardedVideo.Raise(location); }
    void callback_didCompleteRewardedVideo(const std::string& location) { didCompleteRewardedVideo.Raise(location); }
    void callback_didDisplayRewardedVideo(const std::string& location) { didDisplayRewardedVideo.Raise(location); }
    void callback_willDisplayVideo(const std::string& location) { willDisplayVideo.Raise(location); }
    // The message is text, so success is an exact match with the platform's word: on iPhone "YES"
    // raises true, while "yes" or an error text raises false. The text itself isn't passed on.
    void callback_onInitFinished(const std::string& text) { onInitFinished.Raise(text == InitSuccessText()); }
};

}  // namespace zemlin
