#include <nlohmann/json.hpp>

#include "analytics/pipeline/AnalyticsSettings.h"
#include "analytics/pipeline/PostAnalyticsProvider.h"
#include "engine/platform/codecs/Digest.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "net/http/message/HTTPStatus.h"
#include "standin/backend/Services.h"
#include "storage/compression/GZip.h"

namespace zemlin {
namespace {

/// Whether each entry of the chunk is an event in its envelope.
bool IsChunkOfEvents(const nlohmann::json& chunk) {
    if (!chunk.is_array()) {
        return false;
    }
    for (const nlohmann::json& entry : chunk) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("event") ||
            !entry["event"].is_object()) {
            return false;
        }
    }
    return true;
}

}  // namespace

/// Takes a chunk of the game's own analytics events, signed and compressed as the game sends them, and keeps nothing
/// of it. A chunk that is not signed with the shared key, or whose digest or content is wrong, is refused.
WebReply AnswerAnalyticsService(const WebRequest& request) {
    const std::string path = Format(PostAnalyticsProvider::PATH_FORMAT, AnalyticsSettings::DefaultApplicationID);
    if (!IsCallOf(request, "POST", path.substr(1))) {
        return {.code = HTTPStatus::NOT_FOUND};
    }
    const std::string digest = request.headers.Find("Content-Md5").value_or("");
    const std::string signedText = Format(PostAnalyticsProvider::AUTH_FORMAT, "POST", path, digest);
    const std::string signature =
        EncodeBase64(Digest::Hmac(DigestKind::Sha1, AnalyticsSettings::ConfiguredKey(), AsBytes(signedText)));
    if (request.headers.Find("Authorization") != signature) {
        return {.code = HTTPStatus::UNAUTHORIZED};
    }
    // A front that has already inflated the body says so by leaving the encoding out.
    Bytes chunk = request.body.value_or(Bytes());
    if (Text::EqualsIgnoringCase(request.headers.Find("Content-Encoding").value_or(""), "gzip")) {
        try {
            chunk = GZip::DecompressBytes(chunk);
        } catch (const IoError&) {
            return {.code = HTTPStatus::BAD_REQUEST};
        }
    }
    if (EncodeBase64(Digest::Of(DigestKind::Md5, chunk)) != digest) {
        return {.code = HTTPStatus::BAD_REQUEST};
    }
    const nlohmann::json events = nlohmann::json::parse(AsText(chunk), nullptr, false);
    return {.code = IsChunkOfEvents(events) ? HTTPStatus::OK : HTTPStatus::BAD_REQUEST};
}

}  // namespace zemlin
