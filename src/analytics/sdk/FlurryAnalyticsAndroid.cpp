/*
 * Passes each bridge call to a static method of one native class, through the Call helper. Event
 * parameters are first encoded as a JSON string, so the native methods receive only strings,
 * numbers and booleans.
 */
#include "analytics/sdk/FlurryAnalyticsAndroid.h"

#include "engine/platform/native/NativeObject.h"

namespace zemlin {

namespace {

// Initialised at compile time, so it is ready even for code that runs during start-up.
constinit FlurryAnalyticsAndroid _instance;

// The method name is plain text, which the compiler cannot check against the native class: a
// rename there has to be repeated in the calls below. The default empty list serves methods
// without arguments.
void Call(std::string_view name, const ValueList& arguments = {}) {
    NativeObject::CallStatic(FlurryAnalyticsAndroid::NATIVE_CLASS, name, arguments);
}

}  // namespace

FlurryAnalyticsAndroid& FlurryAnalyticsAndroid::instance() {
    return _instance;
}

void FlurryAnalyticsAndroid::StartSession(const std::string& apiKey) {
    Call("startSession", {apiKey});
}

void FlurryAnalyticsAndroid::EndSession() {
    Call("endSession");
}

void FlurryAnalyticsAndroid::LogEvent(const std::string& eventName) {
    Call("logEvent", {eventName});
}

void FlurryAnalyticsAndroid::LogEventWithParams(const std::string& eventName, const FlurryParameters& parameters) {
    // The whole map becomes one string, so the native method takes two arguments however many
    // parameters there are.
    Call("logEventWithParams", {eventName, Encode(parameters)});
}

void FlurryAnalyticsAndroid::LogTimedEvent(const std::string& eventName) {
    Call("logTimedEvent", {eventName});
}

void FlurryAnalyticsAndroid::LogTimedEventWithParams(const std::string& eventName, const FlurryParameters& parameters) {
    Call("logTimedEventWithParams", {eventName, Encode(parameters)});
}

void FlurryAnalyticsAndroid::EndTimedEvent(const std::string& eventName) {
    Call("endTimedEvent", {eventName});
}

void FlurryAnalyticsAndroid::LogPageView() {
    Call("onPageView");
}

void FlurryAnalyticsAndroid::LogError(const std::string& errorId, const std::string& message,
                                      const std::string& errorClass) {
    Call("onError", {errorId, message, errorClass});
}

void FlurryAnalyticsAndroid::SetUserId(const std::string& userId) {
    Call("setUserId", {userId});
}

void FlurryAnalyticsAndroid::SetAge(int age) {
    Call("setAge", {age});
}

void FlurryAnalyticsAndroid::SetGender(Gender gender) {
    // Sent as the enum's number: Male goes as 1, Unknown as -1.
    Call("setGender", {static_cast<int>(gender)});
}

void FlurryAnalyticsAndroid::SetContinueSessionMillis(std::int64_t milliseconds) {
    // Stays 64 bits wide here, while the iPhone bridge narrows it.
    Call("setContinueSessionMillis", {milliseconds});
}

void FlurryAnalyticsAndroid::SetCaptureUncaughtExceptions(bool value) {
    Call("setCaptureUncaughtExceptions", {value});
}

void FlurryAnalyticsAndroid::SetDebugLogsEnabled(bool value) {
    Call("setDebugLogsEnabled", {value});
}

}  // namespace zemlin
