#include <array>
#include <string>
#include <string_view>

#include "data/globals/Globals.h"
#include "engine/platform/web/WebForm.h"
#include "engine/runtime/time/WallClock.h"
#include "foundation/text/StringUtility.h"
#include "net/http/message/HTTPStatus.h"
#include "standin/backend/Services.h"
#include "storage/integrity/Checksum.h"

// The game server's daily word: a word of capitals for each day, which changes at midnight UTC, with the server's
// clock. The reply is signed with the salt that the game shares, over the one-time key that the request brings.

namespace zemlin {
namespace {

constexpr std::string_view DAILY_WORD_PATH = "vd_dailyquests2.php";

/// Consecutive days never share a word. Each fits the game's mask of 31 letters.
constexpr std::array<std::string_view, 16> WORDS = {
    "TRAIN", "COINS", "ZEMLIN", "JETPACK", "SNEAKERS", "MAGNET", "TRACK",  "HOVER",
    "TOKEN", "SPRAY", "GUARD",  "ROOFTOP", "TUNNEL",   "DEPOT",  "SIGNAL", "BARRIER",
};

constexpr std::int64_t SECONDS_PER_DAY = 24 * 60 * 60;

std::string SignatureOf(const std::array<std::string, 10>& fields, const std::string& key) {
    std::string text = fields[0] + fields[1] + fields[2] + key + Globals::DAILY_QUEST_SECRET.Get();
    for (int field = 4; field < 10; ++field) {
        text += fields[static_cast<std::size_t>(field)];
    }
    return StringUtility::ToHexString(Checksum::ComputeSHA1(text), true);
}

}  // namespace

WebReply AnswerDailyWordScript(const WebRequest& request) {
    if (!IsCallOf(request, "POST", std::string(DAILY_WORD_PATH))) {
        return {.code = HTTPStatus::NOT_FOUND};
    }
    const std::optional<std::string> key =
        request.body ? WebForm::Decode(AsText(*request.body)).Find("key") : std::nullopt;
    if (!key || key->empty()) {
        return {.code = HTTPStatus::BAD_REQUEST};
    }

    const DateTime now = WallClock::Utc();
    const std::int64_t seconds = (now - DateTime::UnixEpoch()).Ticks() / Duration::TICKS_PER_SECOND;
    const std::int64_t day = seconds / SECONDS_PER_DAY;
    const std::int64_t untilMidnight = SECONDS_PER_DAY - seconds % SECONDS_PER_DAY;
    std::array<std::string, 10> fields = {
        std::to_string(day),          std::string(WORDS[static_cast<std::size_t>(day) % WORDS.size()]),
        std::to_string(now.Year()),   "",
        std::to_string(now.Month()),  std::to_string(now.Day()),
        std::to_string(now.Hour()),   std::to_string(now.Minute()),
        std::to_string(now.Second()), std::to_string(untilMidnight),
    };
    fields[3] = SignatureOf(fields, *key);
    std::string body = fields[0];
    for (std::size_t field = 1; field < fields.size(); ++field) {
        body += ';' + fields[field];
    }
    return {.code = HTTPStatus::OK, .headers = {{"Content-Type", "text/plain; charset=utf-8"}}, .body = ToBytes(body)};
}

WebReply AnswerGameServer(const WebRequest& request) {
    WebReply reply = AnswerSettingsScript(request);
    return reply.code == HTTPStatus::NOT_FOUND ? AnswerDailyWordScript(request) : reply;
}

}  // namespace zemlin
