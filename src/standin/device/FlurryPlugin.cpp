#include "analytics/sdk/FlurryAnalyticsAndroid.h"
#include "analytics/sdk/FlurryAnalyticsIOS.h"
#include "engine/platform/native/NativeClass.h"
#include "standin/device/NativeClasses.h"

namespace zemlin {

namespace {

using Name = std::string;
using Json = std::string;

/// The service never answers, so its stand-in only insists on the right arguments. Nothing leaves the machine.
struct FlurryPlugin {
    template <class... Parameters>
    static void Accept(Parameters...) {}
};

}  // namespace

void DeclareFlurryPlugin() {
    NativeClass<FlurryPlugin>(FlurryAnalyticsAndroid::NATIVE_CLASS)
        .StaticMethod("startSession", &FlurryPlugin::Accept<std::string>)
        .StaticMethod("endSession", &FlurryPlugin::Accept<>)
        .StaticMethod("logEvent", &FlurryPlugin::Accept<Name>)
        .StaticMethod("logEventWithParams", &FlurryPlugin::Accept<Name, Json>)
        .StaticMethod("logTimedEvent", &FlurryPlugin::Accept<Name>)
        .StaticMethod("logTimedEventWithParams", &FlurryPlugin::Accept<Name, Json>)
        .StaticMethod("endTimedEvent", &FlurryPlugin::Accept<Name>)
        .StaticMethod("onPageView", &FlurryPlugin::Accept<>)
        .StaticMethod("onError", &FlurryPlugin::Accept<Name, std::string, Name>)
        .StaticMethod("setUserId", &FlurryPlugin::Accept<std::string>)
        .StaticMethod("setAge", &FlurryPlugin::Accept<int>)
        .StaticMethod("setGender", &FlurryPlugin::Accept<int>)
        .StaticMethod("setContinueSessionMillis", &FlurryPlugin::Accept<std::int64_t>)
        .StaticMethod("setCaptureUncaughtExceptions", &FlurryPlugin::Accept<bool>)
        .StaticMethod("setDebugLogsEnabled", &FlurryPlugin::Accept<bool>);
    NativeClass<FlurryPlugin>(FlurryAnalyticsIOS::NATIVE_LIBRARY)
        .StaticMethod("flurryStartSession", &FlurryPlugin::Accept<std::string, bool, std::string>)
        .StaticMethod("flurryLogEvent", &FlurryPlugin::Accept<Name>)
        .StaticMethod("flurryLogEventWithParams", &FlurryPlugin::Accept<Name, Json>)
        .StaticMethod("flurryLogTimedEvent", &FlurryPlugin::Accept<Name>)
        .StaticMethod("flurryLogTimedEventWithParams", &FlurryPlugin::Accept<Name, Json>)
        .StaticMethod("flurryEndTimedEvent", &FlurryPlugin::Accept<Name>)
        .StaticMethod("flurryOnPageView", &FlurryPlugin::Accept<>)
        .StaticMethod("flurryLogError", &FlurryPlugin::Accept<Name, std::string>)
        .StaticMethod("flurrySetUserId", &FlurryPlugin::Accept<std::string>)
        .StaticMethod("flurrySetAge", &FlurryPlugin::Accept<int>)
        .StaticMethod("flurrySetGender", &FlurryPlugin::Accept<int>)
        .StaticMethod("flurrySetContinueSessionMillis", &FlurryPlugin::Accept<int>)
        .StaticMethod("flurrySetDebugLogsEnabled", &FlurryPlugin::Accept<bool>);
}

}  // namespace zemlin
