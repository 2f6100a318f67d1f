#pragma once

#include <string>
#include <vector>

#include "net/http/HTTPFactory.h"

namespace zemlin {

/// Makes every request to the backend services, stamped with headers that describe the application and the device.
///
/// Requests may be created on any thread. Everything else belongs to the main thread.
class TarvoWebClient {
public:
    static constexpr const char* TAGS_PLAYERPREFS_KEY = "tarvowebclient_tags";
    static constexpr const char* APP_VERSION_HEADER = "Tarvo-App-Version";

    static void InitAutomatically(const std::string& appId);
    /// Logs an error and changes nothing if a text is empty, or the zone, in hours, is none on Earth.
    static void InitWithClientInfo(const std::string& appId, const std::string& appVersion,
                                   const std::string& platformId, const std::string& deviceModel,
                                   const std::string& osId, const std::string& osVersion,
                                   const std::string& deviceLanguage, const std::string& deviceCountry,
                                   float deviceTimeZone);

    // What each new request starts with, in seconds; see `IRequest`.
    static float defaultRequestTimeout();
    static float defaultKeepAlive();
    static float defaultMinBackOffTime();
    static float defaultMaxBackOffTime();
    static void SetDefaultRequestTimeout(float seconds);
    static void SetDefaultKeepAlive(float seconds);
    static void SetDefaultMinBackOffTime(float seconds);
    static void SetDefaultMaxBackOffTime(float seconds);

    static Shared<IRequest> CreateRequest(std::string_view method, AbsoluteUri uri);
    static Shared<IRequest> CreateGet(AbsoluteUri uri) { return CreateRequest("GET", std::move(uri)); }
    static Shared<IRequest> CreatePost(AbsoluteUri uri) { return CreateRequest("POST", std::move(uri)); }
    static Shared<IRequest> CreatePut(AbsoluteUri uri) { return CreateRequest("PUT", std::move(uri)); }
    static Shared<IRequest> CreateDelete(AbsoluteUri uri) { return CreateRequest("DELETE", std::move(uri)); }

    static Shared<IRequest> WithTarvoDeviceId(Shared<IRequest> request);
    static Shared<IRequest> WithTarvoTags(Shared<IRequest> request);

    /// Joined by commas, in the order in which they were added.
    static std::string GetTags();
    static bool HasTag(const std::string& tag);
    /// Throws `ArgumentError` at a tag that is not one word. Those before it are then added, but not yet stored.
    static void AddTags(const std::vector<std::string>& tags);
    static void RemoveTags(const std::vector<std::string>& tags);

    static bool IsKindleDevice() { return false; }
    /// The bundle's version, or "0.0" if it has none.
    static std::string AppVersion();
};

/// The path is read as a link, so it replaces whatever follows the last slash of the base.
inline WebAddress ResolveEndpoint(const WebAddress& baseUri, const char* path) {
    return baseUri.TryResolve(path).value();
}

}  // namespace zemlin
