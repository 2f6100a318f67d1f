/*
 * Builds the HTTP requests to the tournament service and turns its replies into typed fields. A
 * request starts with MakeApiURL and CreateRequest, may get a JSON body from WithBody, and is sent
 * by the caller. Afterwards AcceptReply yields the parsed root object, whose fields the Read
 * functions pick out, while StatusOf and BodyOf let the caller tell apart the failures that
 * AcceptReply folds into none. The functions keep no state of their own, and unusable input comes
 * back as none, null, zero or false.
 */
#include "meta/tournaments/client/TopRunWire.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "data/settings/OnlineSettings.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "meta/tournaments/client/Constants.h"
#include "net/backend/ResponseLimits.h"
#include "net/backend/ServiceAddresses.h"
#include "net/backend/TarvoWebClient.h"
#include "net/http/TarvoSerializerHTTPExtensions.h"
#include "storage/mapper/TarvoJson.h"

namespace zemlin::TopRun {
namespace {

const Info::OnlineSettings& Settings() {
    return Info::OnlineSettings::instance();
}

bool IsUnreserved(unsigned char character) {
    return std::isalnum(character) != 0 || character == '-' || character == '.' || character == '_' || character == '~';
}

}  // namespace

std::string MakeApiURL(std::string_view path) {
    return Settings().GetValue(Constants::ONLINESETTINGS_KEY_BASE_URL, ServiceAddresses::TOURNAMENTS.Get()) +
           std::string(path);
}

Shared<IRequest> CreateRequest(std::string_view method, const std::string& url, bool tournamentOptions) {
    const std::optional<WebAddress> address = WebAddress::TryParse(url);
    // Callers have to check for this null before they add a body or send, as the score submission
    // does.
    if (!address) {
        return nullptr;
    }
    // The cap on the response size applies with or without the tournament options.
    Shared<IRequest> request =
        WithMaxResponseSize(TarvoWebClient::CreateRequest(method, *address), ResponseLimits::TOURNAMENTS);
    if (tournamentOptions) {
        request =
            WithTimeout(request, Settings().GetValue(Constants::REQUEST_TIMEOUT, Constants::DEFAULT_REQUEST_TIMEOUT));
        request = WithBackOffSettings(request);
    }
    return request;
}

Shared<IRequest> WithBackOffSettings(Shared<IRequest> request) {
    request = WithMinBackOffTime(request, Settings().GetValue(Constants::REQUEST_MIN_BACK_OFF_TIME,
                                                              Constants::DEFAULT_REQUEST_MIN_BACK_OFF_TIME));
    return WithMaxBackOffTime(request, Settings().GetValue(Constants::REQUEST_MAX_BACK_OFF_TIME,
                                                           Constants::DEFAULT_REQUEST_MAX_BACK_OFF_TIME));
}

Shared<IRequest> WithBody(Shared<IRequest> request, const Value& body) {
    return WithContent(std::move(request), TarvoJson::Serialize(body), "application/json");
}

std::optional<Value> AcceptReply(const IRequest& request) {
    const Shared<IResponse> response = request.response();
    if (!request.isSuccessful() || !response || !IsJson(*response)) {
        return std::nullopt;
    }
    const std::optional<std::string> text = AsString(*response);
    if (!text) {
        return std::nullopt;
    }
    // Malformed text makes the parser throw; the empty handler lets that end in the same none as
    // the other failures. A root that is a list or a bare value is refused too, so callers can
    // look up keys without checking the kind.
    try {
        Value root = TarvoJson::Deserialize(*text);
        if (root.IsMap()) {
            return root;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

int StatusOf(const IRequest& request) {
    const Shared<IResponse> response = request.response();
    return response ? response->status() : 0;
}

// Success is not asked for here, so the text of an error reply can be read: the score submission
// searches the body of a 400 for the invalid key message.
std::string BodyOf(const IRequest& request) {
    const Shared<IResponse> response = request.response();
    return response ? AsString(*response).value_or("") : "";
}

Duration GetClientTimeOffset(const IRequest& request) {
    const Shared<IResponse> response = request.response();
    if (!response || !response->headers().Contains("Date")) {
        return Duration();
    }
    const std::optional<DateTime> serverTime = TimeUtility::TryParseRFC1123(response->headers()["Date"]);
    // Positive when the device clock runs ahead: 12:05 on the device and 12:00 in the header give
    // five minutes. Adding the result to a server time turns it into device time. The clock is
    // read at this call, so any delay since the reply was stamped counts as offset.
    return serverTime ? CDateTime::UtcNow() - *serverTime : Duration();
}

std::optional<std::uint64_t> ReadFacebookId(std::string_view text) {
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Parsing stops at the first character that is no digit, so the comparison with the end is
    // what refuses "12a". A number beyond 64 bits, such as 18446744073709551616, sets the error
    // instead.
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return id;
}

std::string EscapeDataString(std::string_view text) {
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char character : text) {
        // Where char is signed, a byte above 127 would be negative and the shift below would index
        // outside HEX. In UTF-8, "é" is the bytes C3 A9 and becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        if (IsUnreserved(byte)) {
            escaped += character;
        } else {
            escaped += '%';
            escaped += HEX[byte >> 4];
            escaped += HEX[byte & 15];
        }
    }
    return escaped;
}

std::optional<std::string> ReadIdentifier(const Value& object, std::string_view key) {
    const Value& field = object[key];
    return field.IsText() ? std::optional(field.AsText()) : std::nullopt;
}

std::optional<std::string> ReadListText(const Value& object, std::string_view key) {
    const Value& field = object[key];
    if (field.IsText()) {
        return field.AsText();
    }
    if (field.IsInteger()) {
        // Unsigned values go their own way because one above the signed 64-bit maximum does not
        // fit AsInt64.
        return field.Kind() == ValueKind::UInt64 ? std::to_string(field.AsUInt64()) : std::to_string(field.AsInt64());
    }
    if (field.IsNumber()) {
        return TarvoJson::Serialize(field);
    }
    return std::nullopt;
}

std::optional<int> ReadInteger(const Value& object, std::string_view key) {
    const Value& field = object[key];
    if (!field.IsNumber()) {
        return std::nullopt;
    }
    const double number = field.AsDouble();
    // This has to come before the cast, since converting a double outside the range of int is
    // undefined behaviour. The cast then drops the fraction, so 12.9 reads as 12.
    if (!std::isfinite(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<DateTime> ReadDateTime(const Value& object, std::string_view key) {
    const Value& field = object[key];
    // The value may already hold a date, which needs no parsing. Both paths end in UTC, so the
    // results can be compared with each other.
    if (field.Kind() == ValueKind::Date) {
        return field.AsDate().ToUtc();
    }
    if (!field.IsText()) {
        return std::nullopt;
    }
    const std::optional<DateTime> date = DateTime::TryParse(field.AsText(), DateReading::Utc);
    return date ? std::optional(date->ToUtc()) : std::nullopt;
}

bool ReadSuccess(const Value& object) {
    const Value& field = object["Success"];
    // The text "true" or the number 1 does not count as success.
    return field.IsBool() && field.AsBool();
}

const ValueList* ReadList(const Value& object, std::string_view key) {
    const Value& field = object[key];
    // The pointer reaches into the object, so it must not be used after that object is changed or
    // destroyed. An empty list gives a valid pointer, not null.
    return field.IsList() ? &field.AsList() : nullptr;
}

}  // namespace zemlin::TopRun
