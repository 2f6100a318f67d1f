#include <nlohmann/json.hpp>

#include "ads/networks/supersonic/SupersonicBridges.h"
#include "engine/platform/Files.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/native/NativeClass.h"
#include "engine/runtime/Errors.h"
#include "foundation/UsingEngine.h"
#include "standin/device/AdNetworkPlayer.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/FullScreenAd.h"
#include "standin/device/NativeClasses.h"
#include "standin/device/OfferWallNetwork.h"

// The Supersonic network's plug-in on the phone. Once started it always has a rewarded video, which its player watches
// to the end, and loads an interstitial in a second. The offer wall is always there too; a player who opens it closes
// it again without finishing an offer, unless a test finished one beforehand. Answers come as messages on a later
// frame.

namespace zemlin {

namespace {

using Json = nlohmann::json;

constexpr const char* CREDITS_FILE = "offerwall-credits.json";
constexpr const char* OFFER_WALL_TITLE = "Offer Wall";

struct Credits {
    int total = 0;
    int reported = 0;
};

Credits Load() {
    try {
        const Json stored = Json::parse(Files::ReadText(DeviceStandIn::PathOf(CREDITS_FILE)));
        return {stored.at("total").get<int>(), stored.at("reported").get<int>()};
    } catch (const std::exception&) {
        return {};  // Nothing credited yet, or a file that the phone can't read.
    }
}

/// Answers whether the phone could write it.
bool Store(const Credits& credits) {
    const Json stored = {{"total", credits.total}, {"reported", credits.reported}};
    try {
        Files::WriteAtomically(DeviceStandIn::PathOf(CREDITS_FILE), AsBytes(stored.dump()));
        return true;
    } catch (const Error&) {
        return false;  // A full disk, say: the old file stands.
    }
}

void Answer(const char* callback, std::string text = {}) {
    NativeBridge::Post(SupersonicAndroid::CALLBACK_RECEIVER_NAME, callback, std::move(text));
}

void AnswerLater(float seconds, const char* callback, std::string text = {}) {
    AdNetworkPlayer::PostLater(seconds, SupersonicAndroid::CALLBACK_RECEIVER_NAME, callback, std::move(text));
}

class SupersonicPlugin {
public:
    void Init(const std::string& /*appKey*/, const std::string& /*userId*/) {
        _started = true;
        Answer("callback_onInitFinished", "true");
        Answer("callback_onOfferwallAvailable", "true");
        AnswerLater(AdNetworkPlayer::LOAD_SECONDS, "callback_onRewardedVideoAvailabilityChanged", "true");
    }

    void SetMediationSegment(const std::string& /*segment*/) {}
    void SetDebugLogsEnabled(bool /*enabled*/) {}
    void ShouldTrackNetworkState(bool /*track*/) {}
    void ValidateIntegration() {}

    bool IsRewardedVideoAvailable() const { return _started; }

    void ShowRewardedVideo(const std::string& /*placementName*/) {
        FullScreenAd::Show(AdNetworkPlayer::VIDEO_SECONDS);
        Answer("callback_onRewardedVideoAdOpened");
        Answer("callback_onRewardedVideoAdStarted");
        AnswerLater(AdNetworkPlayer::VIDEO_SECONDS, "callback_onRewardedVideoAdEnded");
        AnswerLater(AdNetworkPlayer::VIDEO_SECONDS, "callback_onRewardedVideoAdRewarded", R"({"amount": 1})");
        AnswerLater(AdNetworkPlayer::VIDEO_SECONDS, "callback_onRewardedVideoAdClosed");
    }
    void ShowAnyRewardedVideo() { ShowRewardedVideo({}); }

    void LoadInterstitial() {
        _interstitialReady = true;
        AnswerLater(AdNetworkPlayer::LOAD_SECONDS, "callback_onInterstitialAdReady");
    }

    bool IsInterstitialReady() const { return _interstitialReady; }
    bool IsInterstitialPlacementCapped(const std::string& /*placementName*/) const { return false; }

    void ShowInterstitial(const std::string& /*placementName*/) {
        if (!_interstitialReady) {
            Answer("callback_onInterstitialAdShowFailed", "No interstitial has loaded.");
            return;
        }
        _interstitialReady = false;
        FullScreenAd::Show(AdNetworkPlayer::INTERSTITIAL_SECONDS);
        Answer("callback_onInterstitialAdOpened");
        Answer("callback_onInterstitialAdShowSucceeded");
        AnswerLater(AdNetworkPlayer::INTERSTITIAL_SECONDS, "callback_onInterstitialAdClosed");
    }
    void ShowAnyInterstitial() { ShowInterstitial({}); }

    bool IsOfferwallAvailable() const { return _started; }

    void ShowOfferwall() {
        if (!_started) {
            Answer("callback_onOfferwallShowFailed", "The offer wall has not started.");
            return;
        }
        // A wall of the network's own, with no offers on it, which the player leaves after a look.
        FullScreenAd::Show(AdNetworkPlayer::OFFER_WALL_SECONDS, OFFER_WALL_TITLE);
        Answer("callback_onOfferwallOpened");
        AnswerLater(AdNetworkPlayer::OFFER_WALL_SECONDS, "callback_onOfferwallClosed");
    }

    void GetOfferwallCredits() {
        Credits credits = Load();
        const Json message = {{"credits", credits.total - credits.reported},
                              {"totalCredits", credits.total},
                              {"totalCreditsFlag", false}};
        credits.reported = credits.total;
        // Credits that the phone could not mark as reported would be reported again: the request fails instead.
        if (!Store(credits)) {
            Answer("callback_onGetOfferwallCreditsFailed", "The phone could not store the credits.");
            return;
        }
        Answer("callback_onOfferwallAdCredited", message.dump());
    }

private:
    bool _started = false;
    bool _interstitialReady = false;
};

}  // namespace

void OfferWallNetwork::CompleteOffer(int coins) {
    Credits credits = Load();
    credits.total += coins;
    if (!Store(credits)) {
        throw IoError("The offer wall's network could not store the credits.");
    }
}

int OfferWallNetwork::TotalCredits() {
    return Load().total;
}

void DeclareSupersonicPlugin() {
    using Plugin = SupersonicPlugin;
    NativeClass<Plugin>(SupersonicAndroid::NATIVE_CLASS)
        .Constructor<>()
        .Method("init", &Plugin::Init)
        .Method("setMediationSegment", &Plugin::SetMediationSegment)
        .Method("setDebugLogsEnabled", &Plugin::SetDebugLogsEnabled)
        .Method("shouldTrackNetworkState", &Plugin::ShouldTrackNetworkState)
        .Method("validateIntegration", &Plugin::ValidateIntegration)
        .Method("isRewardedVideoAvailable", &Plugin::IsRewardedVideoAvailable)
        .Method("showRewardedVideo", &Plugin::ShowRewardedVideo)
        .Method("showRewardedVideo", &Plugin::ShowAnyRewardedVideo)
        .Method("loadInterstitial", &Plugin::LoadInterstitial)
        .Method("isInterstitialReady", &Plugin::IsInterstitialReady)
        .Method("isInterstitialPlacementCapped", &Plugin::IsInterstitialPlacementCapped)
        .Method("showInterstitial", &Plugin::ShowInterstitial)
        .Method("showInterstitial", &Plugin::ShowAnyInterstitial)
        .Method("isOfferwallAvailable", &Plugin::IsOfferwallAvailable)
        .Method("showOfferwall", &Plugin::ShowOfferwall)
        .Method("getOfferwallCredits", &Plugin::GetOfferwallCredits);
}

}  // namespace zemlin
