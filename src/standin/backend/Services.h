#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/web/WebReply.h"
#include "engine/platform/web/WebRequest.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

WebReply AnswerAccountService(const WebRequest& request);
WebReply AnswerSocialService(const WebRequest& request);
WebReply AnswerCloudSaveService(const WebRequest& request);
/// The tag of the account whose token the request carries; none for a missing or stale token.
std::optional<std::string> AuthorizedAccountTag(const WebRequest& request);
WebReply AnswerSettingsScript(const WebRequest& request);
WebReply AnswerDailyWordScript(const WebRequest& request);
WebReply AnswerAnalyticsService(const WebRequest& request);
/// The weekly country tournaments.
WebReply AnswerTournamentService(const WebRequest& request);
/// The social network's public profile pictures.
WebReply AnswerProfilePictureService(const WebRequest& request);
/// The settings script and the daily word, which share the game server's host.
WebReply AnswerGameServer(const WebRequest& request);
/// Reads the settings that the script serves from the resources. Main thread only.
void LoadSettingsScript();

/// Whether the request has that method, and that path from the root of its host.
bool IsCallOf(const WebRequest& request, std::string_view method, const std::string& path);
/// A discarded value if there is no body, or it is not JSON.
nlohmann::json JsonBodyOf(const WebRequest& request);
WebReply JsonReply(int status, const nlohmann::json& body);

}  // namespace zemlin
