/*
 * Lets services match requests by method and path and exchange JSON, with unparsable input
 * reported through return values instead of exceptions.
 */
#include "standin/backend/Services.h"

#include <nlohmann/json.hpp>

#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/time/WallClock.h"

namespace zemlin {

// `path` comes without its leading slash, which is added here: `a.php` matches `/a.php`. An
// address that doesn't parse matches nothing.
bool IsCallOf(const WebRequest& request, std::string_view method, const std::string& path) {
    const std::optional<WebAddress> address = WebAddress::TryParse(request.url);
    return request.method == method && address && address->path == '/' + path;
}

nlohmann::json JsonBodyOf(const WebRequest& request) {
    return nlohmann::json::parse(request.body ? AsText(*request.body) : "", nullptr, false);
}

WebReply JsonReply(int status, const nlohmann::json& body) {
    return {.code = status,
            .headers = {{"Content-Type", "application/json"}, {"Date", WallClock::Utc().ToString("R")}},
            .body = ToBytes(body.dump())};
}

}  // namespace zemlin
