/*
 * Builds the requests for the backend from one shared state: a list of client headers, the default
 * timings and the player's tags. One of the two Init methods must run before the first request is
 * created, since it fills the header list that CreateRequest copies into each request.
 * InitAutomatically only gathers values from the device and hands them to InitWithClientInfo,
 * which checks them and also loads the stored tags. Tags live in memory, are written to the
 * preferences after each change, and reach a request only through WithTarvoTags.
 */
#include "net/backend/TarvoWebClient.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include <fmt/core.h>
#include <utf8proc.h>

#include "engine/platform/Preferences.h"
#include "engine/platform/SystemFacts.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Unicode.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "net/device/DeviceUtility.h"
#include "net/http/WebClient.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {
namespace {

constexpr const char* PLATFORM = "android";
constexpr const char* UNKNOWN_VERSION = "0.0";
constexpr float WESTERNMOST_ZONE = -12;
constexpr float EASTERNMOST_ZONE = 14;
constexpr float MINUTES_PER_HOUR = 60;

// Requests may be created on any thread, so the headers are guarded by the lock and the timings
// are atomic. The tags have no such guard and must be touched on the main thread only.
struct ClientState {
    std::mutex headersLock;
    std::vector<Headers::Pair> _clientInfoHeaders;  ///< Empty until initialised.
    std::vector<std::string> _tags;
    std::atomic<float> requestTimeout = 0;
    std::atomic<float> keepAlive = 5;
    std::atomic<float> minBackOffTime = 1;
    std::atomic<float> maxBackOffTime = 0;
};

constinit FirstUse<ClientState> state;

void LogError(const std::string& text) {
    QuexDebug::LogError("[TarvoWebClient] " + text);
}

bool IsNumber(const std::string& text) {
    // Empty text needs its own test, because the search finds no wrong character in it and would
    // let it pass as a number.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

/// The first word that is two or three numbers with dots between them.
std::string FindOsVersion(std::string_view description) {
    for (const std::string& word : Text::SplitAtAny(description, " \t\n\v\f\r")) {
        const std::vector<std::string> numbers = Text::Split(word, '.');
        // In "Android OS 8.1.0 / API-27" the words "Android", "OS", "/" and "API-27" fail, and
        // "8.1.0" splits into three numbers and is returned. A lone number does not count.
        if ((numbers.size() == 2 || numbers.size() == 3) && std::ranges::all_of(numbers, IsNumber)) {
            return word;
        }
    }
    // The fallback must not be empty, or InitWithClientInfo would refuse the whole set of values.
    return UNKNOWN_VERSION;
}

// Turns hours into a signed text: 5.5 gives 5 hours and a fraction of 0.5, hence "+05:30", and
// -3.5 gives "-03:30". The fraction is made positive so that the minutes carry no second sign.
std::string FormatTimeZone(float zone) {
    const int hours = static_cast<int>(zone);
    const float fraction = std::abs(zone - static_cast<float>(hours));
    return fmt::format("{:+03}:{:02}", hours, std::lrint(fraction * MINUTES_PER_HOUR));
}

// Tests whole code points, not bytes, so letters and decimal digits of any script pass, as does
// the underscore. A comma fails, and it must, because the tags are stored and sent as one text
// with commas between them. The range test relies on utf8proc numbering its letter categories in a
// row.
bool IsWord(std::string_view text) {
    return !text.empty() && std::ranges::all_of(Unicode::ToUtf32(text), [](char32_t character) {
        const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
        const bool isLetter = category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
        return isLetter || category == UTF8PROC_CATEGORY_ND || character == '_';
    });
}

// Skips a tag that is already there, so the list keeps its order and holds no duplicates.
void AddTag(const std::string& tag) {
    if (!TarvoWebClient::HasTag(tag)) {
        state->_tags.push_back(tag);
    }
}

void LoadTags() {
    // The stored tags replace those in memory, so a second initialisation does not mix two sets.
    state->_tags.clear();
    const std::string stored = Preferences::Text(TarvoWebClient::TAGS_PLAYERPREFS_KEY);
    // Empty text is not split, so that it cannot yield an empty tag.
    if (!stored.empty()) {
        std::ranges::for_each(Text::Split(stored, ','), AddTag);
    }
}

void StoreTags() {
    Preferences::SetText(TarvoWebClient::TAGS_PLAYERPREFS_KEY, TarvoWebClient::GetTags());
    Preferences::Flush();
}

// Returns a copy made under the lock, which the caller can go on reading while another thread
// replaces the list.
std::vector<Headers::Pair> ClientInfoHeaders() {
    const std::scoped_lock lock(state->headersLock);
    return state->_clientInfoHeaders;
}

}  // namespace

void TarvoWebClient::InitAutomatically(const std::string& appId) {
    const std::vector<std::string> locale = Text::Split(DeviceUtility::GetLocale(), '-');
    // A part that is absent or empty falls back, as InitWithClientInfo refuses empty texts.
    // "en-GB" gives "en" and "GB", while "pt" gives "pt" and "US".
    const auto localePart = [&](std::size_t index, const char* fallback) {
        return index < locale.size() && !locale[index].empty() ? locale[index] : fallback;
    };
    const SystemFacts& facts = SystemFacts::Current();
    const Duration zone = TimeUtility::GetCurrentTimeZoneUTCOffset(CDateTime::Now());
    InitWithClientInfo(appId, AppVersion(), PLATFORM, facts.deviceModel, PLATFORM, FindOsVersion(facts.operatingSystem),
                       Text::ToLower(localePart(0, "en")), Text::ToUpper(localePart(1, "US")),
                       static_cast<float>(zone.InHours()));
}

void TarvoWebClient::InitWithClientInfo(const std::string& appId, const std::string& appVersion,
                                        const std::string& platformId, const std::string& deviceModel,
                                        const std::string& osId, const std::string& osVersion,
                                        const std::string& deviceLanguage, const std::string& deviceCountry,
                                        float deviceTimeZone) {
    const auto texts = {appId, appVersion, platformId, deviceModel, osId, osVersion, deviceLanguage, deviceCountry};
    // Both ends are allowed. A zone that is not a number fails both comparisons and is refused
    // too.
    const bool isRealZone = deviceTimeZone >= WESTERNMOST_ZONE && deviceTimeZone <= EASTERNMOST_ZONE;
    if (!isRealZone || std::ranges::any_of(texts, [](const std::string& text) { return text.empty(); })) {
        LogError("Initialize: Invalid initialization parameters");
        return;
    }
    LoadTags();
    // The whole list is replaced under the lock, so a request made meanwhile on another thread
    // gets the old headers or the new ones, not a mixture.
    const std::scoped_lock lock(state->headersLock);
    state->_clientInfoHeaders = {
        {"Tarvo-App-Identifier", appId},
        {APP_VERSION_HEADER, appVersion},
        {"Tarvo-Platform-Identifier", platformId},
        {"Tarvo-Build-Identifier", platformId},
        {"Tarvo-Device-Model", '"' + deviceModel + '"'},
        {"Tarvo-Os-Identifier", osId},
        {"Tarvo-Os-Version", osVersion},
        {"Tarvo-Device-Language", deviceLanguage},
        {"Tarvo-Device-Country", deviceCountry},
        {"Tarvo-Device-Time-Zone", FormatTimeZone(deviceTimeZone)},
        {WebClient::TARVO_DEVICE_TIME_HEADER, ""},  // Filled in by each send.
    };
}

float TarvoWebClient::defaultRequestTimeout() {
    return state->requestTimeout;
}

float TarvoWebClient::defaultKeepAlive() {
    return state->keepAlive;
}

float TarvoWebClient::defaultMinBackOffTime() {
    return state->minBackOffTime;
}

float TarvoWebClient::defaultMaxBackOffTime() {
    return state->maxBackOffTime;
}

void TarvoWebClient::SetDefaultRequestTimeout(float seconds) {
    state->requestTimeout = seconds;
}

void TarvoWebClient::SetDefaultKeepAlive(float seconds) {
    state->keepAlive = seconds;
}

void TarvoWebClient::SetDefaultMinBackOffTime(float seconds) {
    state->minBackOffTime = seconds;
}

void TarvoWebClient::SetDefaultMaxBackOffTime(float seconds) {
    state->maxBackOffTime = seconds;
}

// The defaults are read once, here. Changing them later affects only requests created after that.
Shared<IRequest> TarvoWebClient::CreateRequest(std::string_view method, AbsoluteUri uri) {
    const Shared<IRequest> request = HTTPFactory::CreateRequest(method, std::move(uri));
    request->SetTimeout(defaultRequestTimeout());
    request->SetKeepAlive(defaultKeepAlive());
    request->SetMinBackOffTime(defaultMinBackOffTime());
    request->SetMaxBackOffTime(defaultMaxBackOffTime());

    const std::vector<Headers::Pair> clientInfo = ClientInfoHeaders();
    // Without initialisation the request is still returned, with its timings set but none of the
    // client headers.
    if (clientInfo.empty()) {
        LogError("TarvoWebClient not initialized");
    }
    request->headers().SetAll(clientInfo);
    return request;
}

// Changes the request it is given and returns the same one, so that calls can be chained.
Shared<IRequest> TarvoWebClient::WithTarvoDeviceId(Shared<IRequest> request) {
    request->headers().SetAll("Tarvo-Device-Id", {DeviceUtility::GetDeviceIdentifier()});
    return request;
}

Shared<IRequest> TarvoWebClient::WithTarvoTags(Shared<IRequest> request) {
    // The tags are taken as they are now; adding or removing some later does not alter this
    // request.
    request->headers().SetAll("Tarvo-Tags", {GetTags()});
    return request;
}

std::string TarvoWebClient::GetTags() {
    return Text::Join(state->_tags, ",");
}

bool TarvoWebClient::HasTag(const std::string& tag) {
    return std::ranges::find(state->_tags, tag) != state->_tags.end();
}

void TarvoWebClient::AddTags(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        if (!IsWord(tag)) {
            throw ArgumentError("Invalid character in tag");
        }
        AddTag(tag);
    }
    // Stored once, after the whole list has been accepted, rather than for each tag.
    StoreTags();
}

void TarvoWebClient::RemoveTags(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        // A tag that is not in the list is passed over without an error.
        std::erase(state->_tags, tag);
    }
    StoreTags();
}

std::string TarvoWebClient::AppVersion() {
    const std::string version = DeviceUtility::GetBundleVersion();
    // A text is needed here even without a bundle version, because InitAutomatically passes it on
    // and an empty one would be refused.
    return version.empty() ? UNKNOWN_VERSION : version;
}

}  // namespace zemlin
