/*
 * Passes each bridge call to a function of the plug-in library and registers the handlers through
 * which its messages become events. It keeps no native object, so no call depends on one having
 * been made first.
 */
#include "ads/networks/inmobi/InmobiIOS.h"

#include "ads/networks/inmobi/InmobiCallbacks.h"
#include "engine/platform/native/NativeObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

namespace {

// Puts the library's name in one place. Functions are named by text, so a misspelt one still
// compiles and shows up only when called.
Value Call(std::string_view function, const ValueList& arguments) {
    return NativeObject::CallStatic(InmobiIOS::NATIVE_LIBRARY, function, arguments);
}

}  // namespace

ENGINE_REGISTER(InmobiIOS);

void InmobiIOS::Describe(TypeBuilder<InmobiIOS>& type) {
    type.Base<Component>().Namespace("Tarvo.Monetization.InmobiPlugin.Internal");
    DescribeInmobiCallbacks(type, "callback_didFailToPresentAd", "callback_didInteractWithParams");
}

void InmobiIOS::Init(const std::string& accountId) {
    Call("_inmobiplugin_setDebugLogEnabled", {DEBUG_LOGS_ENABLED});
    Call("_inmobiplugin_init", {accountId});
}

void InmobiIOS::CacheAd(const std::string& placementId) {
    Call("_inmobiplugin_cacheAd", {placementId});
}

void InmobiIOS::ShowAd(const std::string& placementId) {
    Call("_inmobiplugin_showAd", {placementId});
}

bool InmobiIOS::HasCachedAd(const std::string& placementId) {
    return Call("_inmobiplugin_hasCachedAd", {placementId}).AsBool();
}

}  // namespace zemlin
