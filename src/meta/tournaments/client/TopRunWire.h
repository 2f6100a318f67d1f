#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Value.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/runtime/time/Duration.h"
#include "foundation/UsingEngine.h"

// How the tournament client speaks to the tournament service: addresses, request options, which replies are usable,
// and how their fields read. The service identifies players by key pairs only, so requests carry no account token.

namespace zemlin {

class IRequest;

namespace TopRun {

/// The base address from the online settings, followed directly by the operation's path.
std::string MakeApiURL(std::string_view path);

/// A request with the backend client's headers, or none when the address does not read. With `tournamentOptions`,
/// the tournament settings' time-out and back-off apply; without, the client's own defaults.
Shared<IRequest> CreateRequest(std::string_view method, const std::string& url, bool tournamentOptions = true);
/// With the service's back-off settings, the least and the most seconds between tries.
Shared<IRequest> WithBackOffSettings(Shared<IRequest> request);
/// A JSON body from a map of keys in their order.
Shared<IRequest> WithBody(Shared<IRequest> request, const Value& body);

/// The root object of a reply with a 2xx status, a JSON content type and a body that reads. None otherwise.
std::optional<Value> AcceptReply(const IRequest& request);
/// The status of the response, or 0 without one.
int StatusOf(const IRequest& request);
/// The response's body as text, or empty.
std::string BodyOf(const IRequest& request);
/// The device's UTC now minus the reply's "Date" header; zero without a header that reads.
Duration GetClientTimeOffset(const IRequest& request);

/// A social-network id as the service takes it: decimal digits only, no sign, no blanks.
std::optional<std::uint64_t> ReadFacebookId(std::string_view text);
/// Letters, digits and "-._~" stay; every other byte is percent-encoded.
std::string EscapeDataString(std::string_view text);

// Fields of a reply object. Each answers none when the field is absent or of another kind.

/// A JSON string only: for identifiers and keys.
std::optional<std::string> ReadIdentifier(const Value& object, std::string_view key);
/// A string, or a number as its decimal text: for the fields of player lists.
std::optional<std::string> ReadListText(const Value& object, std::string_view key);
/// Any number that fits 32 bits.
std::optional<int> ReadInteger(const Value& object, std::string_view key);
/// A date and time text, as UTC when it gives no zone.
std::optional<DateTime> ReadDateTime(const Value& object, std::string_view key);
/// False when absent.
bool ReadSuccess(const Value& object);
/// The list under the key, or none.
const ValueList* ReadList(const Value& object, std::string_view key);

}  // namespace TopRun
}  // namespace zemlin
