/*
 * Defines the common face of the two Supersonic bridges and turns native text messages into typed
 * events. A platform class supplies its own message names and its own word for yes;
 * `DescribeCallbacks` pairs the names with the protected handlers, and each handler raises one
 * event. Requests go the other way, through the pure virtual methods. The order of the handler
 * table is the contract between this class and the platform classes, since names and handlers are
 * matched by position alone.
 */
#pragma once

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What each platform's Supersonic bridge offers. It lives on the scene object "SupersonicBridgeReceiver", to which the
/// native side sends its callbacks by name; each raises the event of its meaning. The two platforms name the callbacks
/// differently, and say yes differently: "true" on Android, "YES" on iPhone, compared exactly.
class ISupersonicPlatformBridge : public Component {
public:
    static void Describe(TypeBuilder<ISupersonicPlatformBridge>& type);

    static constexpr char CALLBACK_RECEIVER_NAME[] = "SupersonicBridgeReceiver";
    static constexpr char MEDIATION_SEGMENT_COPPA[] = "COPPA";

    // Carries whether the start succeeded; false is an answer too, and not the lack of one.
    Event<bool> onInitFinished;
    Event<const std::string&> onRewardedVideoAdShowFailed;
    Event<> onRewardedVideoAdOpened;
    Event<> onRewardedVideoAdClosed;
    // Raised with the new state, so a listener can follow it without asking
    // `IsRewardedVideoAvailable` again.
    Event<bool> onRewardedVideoAvailabilityChanged;
    Event<> onRewardedVideoAdStarted;
    Event<> onRewardedVideoAdEnded;
    Event<const std::string&> onRewardedVideoAdRewarded;
    Event<> onInterstitialAdReady;
    Event<const std::string&> onInterstitialAdLoadFailed;
    Event<> onInterstitialAdOpened;
    Event<> onInterstitialAdClosed;
    Event<> onInterstitialAdShowSucceeded;
    Event<const std::string&> onInterstitialAdShowFailed;
    Event<> onInterstitialAdClicked;
    // Unlike the rewarded video's availability, this one hands on the raw text, so a listener has
    // to read the platform's own yes for itself.
    Event<const std::string&> onOfferWallAvailable;
    Event<> onOfferWallOpened;
    Event<const std::string&> onOfferWallShowFailed;
    Event<const std::string&> onOfferWallAdCredited;
    Event<const std::string&> onGetOfferWallCreditsFailed;
    Event<> onOfferWallClosed;

    /// Puts players whom the age gate restricts in their own segment.
    virtual void Init(const std::string& appKey, const std::string& userId) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void SetDebugLogsEnabled(bool enabled) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;
    // The overload without a name leaves the placement out; this one passes the caller's choice.
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsInterstitialPlacementCapped(const std::string& placementName) = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
    virtual void ShowOfferWall() = 0;
    virtual bool IsOfferWallAvailable() = 0;
    virtual void GetOfferWallCredits() = 0;

protected:
    /// Both bridges describe their callbacks with these, under their own message names.
    template <class Bridge>
    static void DescribeCallbacks(TypeBuilder<Bridge>& type, const char* const (&names)[21]);

    // Has to return exactly the text the platform's native side sends for yes, since the handlers
    // compare with it letter by letter.
    virtual const char* YesText() const = 0;

    // Any text but the exact yes counts as a failure: where `YesText()` is "true", "true" raises
    // true, while "True", "YES" and an empty text raise false.
    void InitFinished(const std::string& text) { onInitFinished.Raise(text == YesText()); }
    void RewardedVideoAdShowFailed(const std::string& error) { onRewardedVideoAdShowFailed.Raise(error); }
    // The text is dropped because the event has no use for it, but the parameter stays: the
    // handlers need one common signature to fit in one table.
    void RewardedVideoAdOpened(const std::string&) { onRewardedVideoAdOpened.Raise(); }
    void RewardedVideoAdClosed(const std::string&) { onRewardedVideoAdClosed.Raise(); }
    // The same exact comparison as for the start, so an unexpected text reads as no video
    // available.
    void RewardedVideoAvailabilityChanged(const std::string& text) {
        onRewardedVideoAvailabilityChanged.Raise(text == YesText());
    }
    void RewardedVideoAdStarted(const std::string&) { onRewardedVideoAdStarted.Raise(); }
    void RewardedVideoAdEnded(const std::string&) { onRewardedVideoAdEnded.Raise(); }
    void RewardedVideoAdRewarded(const std::string& reward) { onRewardedVideoAdRewarded.Raise(reward); }
    void InterstitialAdReady(const std::string&) { onInterstitialAdReady.Raise(); }
    void InterstitialAdLoadFailed(const std::string& error) { onInterstitialAdLoadFailed.Raise(error); }
    void InterstitialAdOpened(const std::string&) { onInterstitialAdOpened.Raise(); }
    void InterstitialAdClosed(const std::string&) { onInterstitialAdClosed.Raise(); }
    void InterstitialAdShowSucceeded(const std::string&) { onInterstitialAdShowSucceeded.Raise(); }
    void InterstitialAdShowFailed(const std::string& error) { onInterstitialAdShowFailed.Raise(error); }
    void InterstitialAdClicked(const std::string&) { onInterstitialAdClicked.Raise(); }
    void OfferwallAvailable(const std::string& text) { onOfferWallAvailable.Raise(text); }
    void OfferwallOpened(const std::string&) { onOfferWallOpened.Raise(); }
    void OfferwallShowFailed(const std::string& error) { onOfferWallShowFailed.Raise(error); }
    void OfferwallAdCredited(const std::string& credits) { onOfferWallAdCredited.Raise(credits); }
    void GetOfferwallCreditsFailed(const std::string& error) { onGetOfferWallCreditsFailed.Raise(error); }
    void OfferwallClosed(const std::string&) { onOfferWallClosed.Raise(); }
};

// The array's length is part of the parameter's type, so a list declared with another length does
// not compile. A list of the right length in the wrong order does, and would raise the wrong
// events.
template <class Bridge>
void ISupersonicPlatformBridge::DescribeCallbacks(TypeBuilder<Bridge>& type, const char* const (&names)[21]) {
    using Self = ISupersonicPlatformBridge;
    // Position decides the meaning: `names[0]` reports the start, `names[4]` the rewarded video's
    // availability, `names[15]` the offer wall's, and `names[20]` its closing. A new callback
    // needs its place here and in both platforms' lists, and a new length wherever 21 is written.
    void (Self::* const handlers[21])(const std::string&) = {
        &Self::InitFinished,
        &Self::RewardedVideoAdShowFailed,
        &Self::RewardedVideoAdOpened,
        &Self::RewardedVideoAdClosed,
        &Self::RewardedVideoAvailabilityChanged,
        &Self::RewardedVideoAdStarted,
        &Self::RewardedVideoAdEnded,
        &Self::RewardedVideoAdRewarded,
        &Self::InterstitialAdReady,
        &Self::InterstitialAdLoadFailed,
        &Self::InterstitialAdOpened,
        &Self::InterstitialAdClosed,
        &Self::InterstitialAdShowSucceeded,
        &Self::InterstitialAdShowFailed,
        &Self::InterstitialAdClicked,
        &Self::OfferwallAvailable,
        &Self::OfferwallOpened,
        &Self::OfferwallShowFailed,
        &Self::OfferwallAdCredited,
        &Self::GetOfferwallCreditsFailed,
        &Self::OfferwallClosed,
    };
    // Each name is registered with the handler at the same index.
    for (int index = 0; index < 21; ++index) {
        type.Handler(names[index], handlers[index]);
    }
}

}  // namespace zemlin
