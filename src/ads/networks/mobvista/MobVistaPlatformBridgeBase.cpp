/*
 * Ties the messages that the native side sends by name to the events of `IMobVistaPlatformBridge`.
 * Both platform classes take over this table by naming this class as their base, so a listener
 * attaches to the same events on either platform.
 */
#include "ads/networks/mobvista/MobVistaPlatformBridgeBase.h"

#include "ads/networks/BridgeRelay.h"
#include "engine/reflect/TypeBuilder.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

// Gives a message a handler without raising an event: the end card and the completed video end
// here.
void Ignore(MobVistaPlatformBridgeBase&) {}

}  // namespace

ENGINE_REGISTER(MobVistaPlatformBridgeBase);

void MobVistaPlatformBridgeBase::Describe(TypeBuilder<MobVistaPlatformBridgeBase>& type) {
    using Self = MobVistaPlatformBridgeBase;
    using I = IMobVistaPlatformBridge;
    // The names are plain text that must match what the native side sends; a misspelt one still
    // compiles, but its event would no longer be raised.
    type.Base<Component>()
        .Namespace("Tarvo.Monetization.MobVista.Internal")
        .Handler("CallBackOnVideoAdShow", &RaiseWithText<&I::onVideoShow, Self>)
        .Handler("CallBackOnVideoAdShowFailed", &RaiseWithText<&I::onVideoAdShowFailed, Self>)
        .Handler("CallBackOnVideoAdClose", &RaiseWithText<&I::onVideoAdClose, Self>)
        .Handler("CallBackOnVideoAdWatched", &RaiseWithText<&I::onVideoAdWatched, Self>)
        .Handler("CallBackOnVideoLoadFailed", &RaiseWithText<&I::onVideoLoadFailed, Self>)
        .Handler("CallBackOnVideoLoaded", &RaiseWithText<&I::onVideoLoaded, Self>)
        .Handler("CallBackOnVideoAdClicked", &RaiseWithText<&I::onVideoAdClicked, Self>)
        .Handler("CallBackOnInterstitialAdShow", &RaiseWithText<&I::onInterstitialShow, Self>)
        .Handler("CallBackOnInterstitialAdShowFailed", &RaiseWithText<&I::onInterstitialAdShowFailed, Self>)
        .Handler("CallBackOnInterstitialAdClose", &RaiseWithText<&I::onInterstitialAdClose, Self>)
        .Handler("CallBackOnInterstitialAdWatched", &RaiseWithText<&I::onInterstitialAdWatched, Self>)
        .Handler("CallBackOnInterstitialLoadFailed", &RaiseWithText<&I::onInterstitialLoadFailed, Self>)
        .Handler("CallBackOnInterstitialLoaded", &RaiseWithText<&I::onInterstitialLoaded, Self>)
        .Handler("CallBackOnInterstitialAdClicked", &RaiseWithText<&I::onInterstitialAdClicked, Self>)
        .Handler("CallBackOnEndcardShow", &Ignore)
        .Handler("CallBackOnVideoComplete", &Ignore);
}

void MobVistaPlatformBridgeBase::LogError(const std::string& message) const {
    // The platform's name goes into the prefix: on an iPhone, where `platform()` is "IOS", the
    // message "no fill" is logged as "MobvistaIOS: no fill".
    QuexDebug::LogError("Mobvista" + platform() + ": " + message);
}

}  // namespace zemlin
