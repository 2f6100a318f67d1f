/*
 * Puts a fixed set of ad commands onto the invoker that suits the current platform. Initialize
 * picks that invoker; each command then packs its arguments into a list and goes through Call or
 * CallBool under a fixed method name. Load and show commands return nothing, while the loaded
 * queries return the native side's boolean.
 */
#include "ads/networks/bridge/AdBridgeMethodInvoker.h"

#include "ads/networks/bridge/AdBridgeLogger.h"
#include "ads/networks/bridge/AndroidMethodInvoker.h"
#include "ads/networks/bridge/IosMethodInvoker.h"
#include "ads/system/AbstractAdProvider.h"
#include "foundation/application/PlatformManager.h"

namespace zemlin {

// Constructor and destructor are defined here because the header only forward-declares
// IMethodInvoker, and deleting the held invoker needs its full type.
AdBridgeMethodInvoker::AdBridgeMethodInvoker() = default;
AdBridgeMethodInvoker::~AdBridgeMethodInvoker() = default;

void AdBridgeMethodInvoker::Initialize(const std::string& classPath, AbstractAdProvider* provider) {
    _adProvider = provider;
    switch (PlatformManager::Get()) {
        case PlatformKind::Android:
            _methodInvoker = std::make_unique<AndroidMethodInvoker>(classPath);
            break;
        case PlatformKind::iOS:
            _methodInvoker = std::make_unique<IosMethodInvoker>(classPath);
            break;
        default:
            // The static form is used because AdBridgeCore::Build sets `adBridgeLogger` only after
            // this call.
            AdBridgeLogger::LogError(provider->id(),
                                     "Couldn't find a platform method invoker for the current platform: " +
                                         EnumName(PlatformManager::Get()));
            break;
    }
}

void AdBridgeMethodInvoker::Call(const char* methodName, const ValueList& parameters) {
    if (_methodInvoker) {
        _methodInvoker->Call(methodName, parameters);
    }
}

bool AdBridgeMethodInvoker::CallBool(const char* methodName, const ValueList& parameters) {
    // The explicit bool chooses the template overload, which reads the answer, over the plain
    // Call, which discards it.
    return _methodInvoker && _methodInvoker->Call<bool>(methodName, parameters);
}

void AdBridgeMethodInvoker::SetCallbackReceiverName(const std::string& name) {
    Call(SET_CALLBACK_RECEIVER_NAME_METHOD_NAME, {name});
}

void AdBridgeMethodInvoker::OnInitialize(const ValueList& initializeParameters) {
    // A repeated start is sent again while the provider is still starting; once it reports itself
    // initialized, nothing goes out.
    if (!IsInitialized()) {
        Call(INITIALIZE_METHOD_NAME, initializeParameters);
    }
}

void AdBridgeMethodInvoker::EnableDebugLogs() {
    Call(ENABLE_DEBUG_LOGS_METHOD_NAME);
}

void AdBridgeMethodInvoker::DisableDebugLogs() {
    Call(DISABLE_DEBUG_LOGS_METHOD_NAME);
}

void AdBridgeMethodInvoker::LoadVideoAd(const std::string& placementId) {
    Call(LOAD_VIDEO_AD_METHOD_NAME, {placementId});
}

void AdBridgeMethodInvoker::ShowVideoAd(const std::string& placementId) {
    Call(SHOW_VIDEO_AD_METHOD_NAME, {placementId});
}

bool AdBridgeMethodInvoker::IsVideoAdLoaded(const std::string& placementId) {
    return CallBool(IS_VIDEO_AD_LOADED_METHOD_NAME, {placementId});
}

void AdBridgeMethodInvoker::LoadInterstitial(const std::string& placementId) {
    Call(LOAD_INTERSTITIAL_METHOD_NAME, {placementId});
}

void AdBridgeMethodInvoker::ShowInterstitial(const std::string& placementId) {
    Call(SHOW_INTERSTITIAL_METHOD_NAME, {placementId});
}

bool AdBridgeMethodInvoker::IsInterstitialLoaded(const std::string& placementId) {
    return CallBool(IS_INTERSTITIAL_LOADED_METHOD_NAME, {placementId});
}

bool AdBridgeMethodInvoker::IsInitialized() const {
    // A provider that was never set counts as not initialized, so the null pointer isn't followed.
    return _adProvider && _adProvider->isInitialized();
}

}  // namespace zemlin
