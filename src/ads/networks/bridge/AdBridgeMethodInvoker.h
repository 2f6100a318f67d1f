#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class AbstractAdProvider;
class AdBridgeLogger;
class IMethodInvoker;

/// The fixed vocabulary that every network behind the generic bridge understands, whatever the platform. A bridge
/// whose platform has no native side answers every query with false and sends nothing.
class AdBridgeMethodInvoker {
public:
    static constexpr char SET_CALLBACK_RECEIVER_NAME_METHOD_NAME[] = "setEngineCallbackReceiverName";
    static constexpr char ENABLE_DEBUG_LOGS_METHOD_NAME[] = "enableDebugLogs";
    static constexpr char DISABLE_DEBUG_LOGS_METHOD_NAME[] = "disableDebugLogs";
    static constexpr char INITIALIZE_METHOD_NAME[] = "initialize";
    static constexpr char LOAD_VIDEO_AD_METHOD_NAME[] = "redirectAndLogLoadVideoAdCall";
    static constexpr char SHOW_VIDEO_AD_METHOD_NAME[] = "redirectAndLogShowVideoAdCall";
    static constexpr char IS_VIDEO_AD_LOADED_METHOD_NAME[] = "redirectAndLogIsVideoAdLoadedCall";
    static constexpr char LOAD_INTERSTITIAL_METHOD_NAME[] = "redirectAndLogLoadInterstitialCall";
    static constexpr char SHOW_INTERSTITIAL_METHOD_NAME[] = "redirectAndLogShowInterstitialCall";
    static constexpr char IS_INTERSTITIAL_LOADED_METHOD_NAME[] = "redirectAndLogIsInterstitialLoadedCall";

    AdBridgeMethodInvoker();
    virtual ~AdBridgeMethodInvoker();

    /// Makes the native bridge object of the class for this platform.
    void Initialize(const std::string& classPath, AbstractAdProvider* provider);

    void SetCallbackReceiverName(const std::string& name);
    /// Only while the provider has not finished starting.
    void OnInitialize(const ValueList& initializeParameters);
    void EnableDebugLogs();
    void DisableDebugLogs();
    void LoadVideoAd(const std::string& placementId);
    void ShowVideoAd(const std::string& placementId);
    bool IsVideoAdLoaded(const std::string& placementId);
    void LoadInterstitial(const std::string& placementId);
    void ShowInterstitial(const std::string& placementId);
    bool IsInterstitialLoaded(const std::string& placementId);
    bool IsInitialized() const;

    AdBridgeLogger* adBridgeLogger = nullptr;

protected:
    void Call(const char* methodName, const ValueList& parameters = {});
    bool CallBool(const char* methodName, const ValueList& parameters);

private:
    std::unique_ptr<IMethodInvoker> _methodInvoker;
    AbstractAdProvider* _adProvider = nullptr;
};

}  // namespace zemlin
