#include <mutex>

#include <fmt/core.h>

#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Text.h"
#include "foundation/text/StringUtility.h"
#include "net/http/message/HTTPStatus.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/backend/Services.h"
#include "storage/integrity/Checksum.h"

// The game server's settings script: checksummed lines of a key in square brackets and its value. Every game gets the
// same settings, whatever platform, locale or version it names.

namespace zemlin {
namespace {

constexpr std::string_view SETTINGS_RESOURCE = "Backend/OnlineSettings";

struct ScriptState {
    std::mutex mutex;
    StringUtility::Properties settings;
};

constinit FirstUse<ScriptState> script;

/// One setting a line. The client trims what lies between the brackets, so neither may hold a bracket.
std::string BodyOf(const StringUtility::Properties& settings) {
    std::string body;
    for (const auto& [key, value] : settings) {
        body += fmt::format("[{}] {}\n", key, value);
    }
    return body;
}

/// The digest of the trimmed body and the salt that the game shares with the server, in upper-case hexadecimal.
std::string ChecksumOf(std::string_view body) {
    const std::string salted = Text::Trim(body) + Globals::SERVER_SALT.Get();
    return StringUtility::ToHexString(Checksum::ComputeSHA1(salted));
}

void RequireNoBrackets(std::string_view text, std::string_view what) {
    if (text.find_first_of("[]") != std::string_view::npos) {
        throw ArgumentError(fmt::format("A setting's {} can't hold a square bracket: '{}'.", what, text), "setting");
    }
}

}  // namespace

void LoadSettingsScript() {
    const Ref<TextAsset> lines = Resources::Load<TextAsset>(SETTINGS_RESOURCE);
    const std::lock_guard lock(script->mutex);
    script->settings = lines ? StringUtility::ParseProperties(lines->Text()) : StringUtility::Properties();
}

WebReply AnswerSettingsScript(const WebRequest& request) {
    if (!IsCallOf(request, "GET", std::string(Info::OnlineSettings::URL.substr(1)))) {
        return {.code = HTTPStatus::NOT_FOUND};
    }
    std::string body;
    {
        const std::lock_guard lock(script->mutex);
        body = BodyOf(script->settings);
    }
    return {.code = HTTPStatus::OK,
            .headers = {{"Content-Type", "text/plain; charset=utf-8"}},
            .body = ToBytes(ChecksumOf(body) + "\n" + body)};
}

void BackendStandIn::SetSetting(const std::string& key, const std::string& value) {
    const std::string trimmedKey = Text::Trim(key);
    if (trimmedKey.empty()) {
        throw ArgumentError("A setting needs a key.", "setting");
    }
    RequireNoBrackets(trimmedKey, "key");
    RequireNoBrackets(value, "value");
    const std::lock_guard lock(script->mutex);
    script->settings[trimmedKey] = Text::Trim(value);
}

}  // namespace zemlin
