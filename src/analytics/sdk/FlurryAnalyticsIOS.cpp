/*
 * Passes the bridge's calls to functions of the native library by name, through the Call helper.
 * It departs from the Android bridge in places: starting a session also sends the crash-reporting
 * choice and the app's version, and an error goes without its class.
 */
#include "analytics/sdk/FlurryAnalyticsIOS.h"

#include "engine/platform/native/NativeObject.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {

namespace {

constexpr bool CRASH_REPORTING_ENABLED = false;  // Fixed for the session when it starts.

constinit FlurryAnalyticsIOS _instance;

// Function names are plain text and have to match the library's; the compiler cannot check them.
void Call(std::string_view name, const ValueList& arguments = {}) {
    NativeObject::CallStatic(FlurryAnalyticsIOS::NATIVE_LIBRARY, name, arguments);
}

}  // namespace

FlurryAnalyticsIOS& FlurryAnalyticsIOS::instance() {
    return _instance;
}

void FlurryAnalyticsIOS::StartSession(const std::string& apiKey) {
    // The arguments are matched by position: key, crash reporting, version. The key has to stay
    // first.
    Call("flurryStartSession", {apiKey, CRASH_REPORTING_ENABLED, DeviceUtility::GetBundleVersion()});
}

void FlurryAnalyticsIOS::LogEvent(const std::string& eventName) {
    Call("flurryLogEvent", {eventName});
}

void FlurryAnalyticsIOS::LogEventWithParams(const std::string& eventName, const FlurryParameters& parameters) {
    Call("flurryLogEventWithParams", {eventName, Encode(parameters)});
}

void FlurryAnalyticsIOS::LogTimedEvent(const std::string& eventName) {
    Call("flurryLogTimedEvent", {eventName});
}

void FlurryAnalyticsIOS::LogTimedEventWithParams(const std::string& eventName, const FlurryParameters& parameters) {
    Call("flurryLogTimedEventWithParams", {eventName, Encode(parameters)});
}

void FlurryAnalyticsIOS::EndTimedEvent(const std::string& eventName) {
    Call("flurryEndTimedEvent", {eventName});
}

void FlurryAnalyticsIOS::LogPageView() {
    Call("flurryOnPageView");
}

// The native function takes no error class, so it is dropped here. Anything worth keeping from it
// has to be in the id or the message.
void FlurryAnalyticsIOS::LogError(const std::string& errorId, const std::string& message,
                                  const std::string& /*errorClass*/) {
    Call("flurryLogError", {errorId, message});
}

void FlurryAnalyticsIOS::SetUserId(const std::string& userId) {
    Call("flurrySetUserId", {userId});
}

void FlurryAnalyticsIOS::SetAge(int age) {
    Call("flurrySetAge", {age});
}

void FlurryAnalyticsIOS::SetGender(Gender gender) {
    Call("flurrySetGender", {static_cast<int>(gender)});
}

void FlurryAnalyticsIOS::SetContinueSessionMillis(std::int64_t milliseconds) {
    // Narrowed to 32 bits, which hold up to 2,147,483,647 milliseconds, a little under 25 days;
    // ten seconds arrive as 10000.
    Call("flurrySetContinueSessionMillis", {static_cast<std::int32_t>(milliseconds)});
}

void FlurryAnalyticsIOS::SetDebugLogsEnabled(bool value) {
    Call("flurrySetDebugLogsEnabled", {value});
}

}  // namespace zemlin
