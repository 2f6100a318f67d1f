#include "standin/backend/BackendStandIn.h"

#include <nlohmann/json.hpp>

#include "data/globals/Globals.h"
#include "debug/benchmark/processors/SpreadsheetSettings.h"
#include "engine/platform/web/Web.h"
#include "engine/runtime/time/WallClock.h"
#include "net/backend/EventRemoteLogger.h"
#include "net/backend/OnlineSettings.h"
#include "net/backend/ServiceAddresses.h"
#include "net/http/message/HTTPStatus.h"
#include "social/SocialManager.h"
#include "standin/backend/Services.h"
#include "standin/backend/SpreadsheetService.h"

namespace zemlin {
namespace {

constexpr Duration SETTINGS_LIFETIME = Duration::Hours(1);

/// Serves an empty record, which leaves every setting at its default.
WebReply AnswerSettingsService(const WebRequest& request) {
    if (!IsCallOf(request, "GET", Backend::OnlineSettingsCore::API_GET_SETTINGS)) {
        return {.code = HTTPStatus::NOT_FOUND};
    }
    WebReply reply = JsonReply(HTTPStatus::OK, {{"result", nlohmann::json::object()}});
    reply.headers.Set("Expires", (WallClock::Utc() + SETTINGS_LIFETIME).ToString("R"));
    return reply;
}

/// Accepts a session's file, and keeps nothing of it.
WebReply AnswerEventLogService(const WebRequest& request) {
    if (!IsCallOf(request, "POST", EventRemoteLogger::API_POST_EVENTS_ROUTE)) {
        return {.code = HTTPStatus::NOT_FOUND};
    }
    return {.code = JsonBodyOf(request).contains("SessionId") ? HTTPStatus::OK : HTTPStatus::BAD_REQUEST};
}

void Serve(const ConfigValue& address, Web::Server server) {
    Web::Serve(WebAddress::TryParse(std::string(address.defaultValue)).value().host, std::move(server));
}

}  // namespace

void BackendStandIn::Install() {
    Serve(ServiceAddresses::ACCOUNTS, &AnswerAccountService);
    Serve(ServiceAddresses::SETTINGS, &AnswerSettingsService);
    Serve(ServiceAddresses::EVENT_LOG, &AnswerEventLogService);
    Serve(ServiceAddresses::SOCIAL, &AnswerSocialService);
    Serve(ServiceAddresses::ANALYTICS, &AnswerAnalyticsService);
    Serve(ServiceAddresses::TOURNAMENTS, &AnswerTournamentService);
    Serve(SocialManager::FACEBOOK_GRAPH_URL, &AnswerProfilePictureService);
    Serve(ServiceAddresses::CLOUD_SAVE, &AnswerCloudSaveService);
    // Both of the debug tools' spreadsheets have their web apps on this host.
    Serve(SpreadsheetSettings::BENCHMARK_SCRIPT_URL, &AnswerSpreadsheetService);
    LoadSettingsScript();
    Serve(Globals::BASE_URL, &AnswerGameServer);
}

}  // namespace zemlin
