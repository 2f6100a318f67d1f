/*
 * Answers cloud-save requests from a JSON file that holds the items of all accounts.
 * `AnswerCloudSaveService` checks path, scheme and token in turn, loads the file into a map of its
 * own, and passes the account's items to `List` or the whole map to `Commit`. Nothing stays in
 * memory between requests, so the file is the only shared state. `Commit` changes the loaded copy
 * and saves it just before it answers, so a `Refusal` thrown on the way leaves the file as it was.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "cloud/storage/CloudServer2.h"
#include "engine/platform/Files.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/platform/web/WebForm.h"
#include "engine/runtime/text/Encodings.h"
#include "foundation/time/CDateTime.h"
#include "net/backend/ServiceResponse.h"
#include "net/backend/TarvoAuth.h"
#include "net/http/message/HTTPStatus.h"
#include "standin/backend/Services.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"

// The cloud-save service. Each account keeps its items under their names. An item's time is its revision: a commit
// must name the time of the copy it replaces, or none for a new item, and is refused as out of date otherwise.

namespace zemlin {
namespace {

using Json = nlohmann::json;
using Wire = CloudServer2;

constexpr const char* STATE_FILE = "cloudsave.json";
/// Bytes of one item's data. A save record is a few kilobytes; anything near this is no save.
constexpr std::size_t MAX_ITEM_SIZE = std::size_t{1} << 20;
constexpr std::size_t MAX_ITEMS = 16;

struct StoredItem {
    std::int64_t lastModified = 0;  ///< Unix milliseconds.
    /// In the order sent: the client compares summaries entry by entry.
    std::vector<std::pair<std::string, std::optional<std::string>>> metadata;
    std::optional<std::string> data;  ///< Base64.
};

// Metadata is written as an array of pairs, since a JSON object of this library sorts its keys and
// would lose the order.
void to_json(Json& json, const StoredItem& item) {
    json = {{"lastModified", item.lastModified}, {"metadata", Json::array()}};
    for (const auto& [key, value] : item.metadata) {
        json["metadata"].push_back({key, value ? Json(*value) : Json(nullptr)});
    }
    if (item.data) {
        json["data"] = *item.data;
    }
}

// `at` throws for a field that is absent, which `LoadState` turns into an empty state. Metadata is
// appended, so `item` must start out empty.
void from_json(const Json& json, StoredItem& item) {
    item.lastModified = json.at("lastModified");
    for (const Json& entry : json.at("metadata")) {
        const Json& value = entry.at(1);
        item.metadata.emplace_back(entry.at(0),
                                   value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt);
    }
    if (json.contains("data")) {
        item.data = json.at("data").get<std::string>();
    }
}

using Accounts = std::map<std::string, std::map<std::string, StoredItem>>;

struct Refusal {
    int status;
    int code;
    const char* message;
};

// Any failure to read or parse gives no accounts at all: one malformed item discards the whole
// file's content, and the next successful commit writes over it.
Accounts LoadState() {
    try {
        return Json::parse(Files::ReadText(DeviceStandIn::PathOf(STATE_FILE))).get<Accounts>();
    } catch (const std::exception&) {
        return {};
    }
}

void SaveState(const Accounts& accounts) {
    Files::WriteAtomically(DeviceStandIn::PathOf(STATE_FILE), AsBytes(Json(accounts).dump()));
}

DateTime TimeOf(std::int64_t milliseconds) {
    return DateTime::UnixEpoch() + Duration::Milliseconds(static_cast<double>(milliseconds));
}

// The inverse of `TimeOf`. The division drops ticks below a millisecond, so times are compared in
// whole milliseconds: 1500.7 ms after the epoch becomes 1500.
std::int64_t MillisecondsOf(DateTime time) {
    return (time.ToUtc() - DateTime::UnixEpoch()).Ticks() / Duration::TICKS_PER_MILLISECOND;
}

Wire::RequestItem ToWire(const std::string& name, const StoredItem& item, bool withData) {
    Wire::RequestItem record{.name = name, .lastModified = TimeOf(item.lastModified)};
    for (const auto& [key, value] : item.metadata) {
        record.metadata[key] = value;
    }
    if (withData && item.data) {
        record.data = DecodeBase64(*item.data);
    }
    return record;
}

std::vector<Wire::RequestItem> AllItems(const std::map<std::string, StoredItem>& items) {
    std::vector<Wire::RequestItem> records;
    for (const auto& [name, item] : items) {
        records.push_back(ToWire(name, item, false));
    }
    return records;
}

WebReply BsonReply(int status, const ServiceResponse<Wire::ResponseObject>& envelope) {
    return {.code = status,
            .headers = {{"Content-Type", Wire::BSON_CONTENT_TYPE}},
            .body = ToBson(TarvoSerializer(), envelope)};
}

// `OutOfDate` also goes out with HTTP status 200, as a result and not as an error.
WebReply Answer(CloudSaveStatus status, std::vector<Wire::RequestItem> items) {
    ServiceResponse<Wire::ResponseObject> envelope;
    envelope.result = MakeShared<Wire::ResponseObject>(Wire::ResponseObject{status, std::move(items)});
    return BsonReply(HTTPStatus::OK, envelope);
}

WebReply Refuse(const Refusal& refusal, ErrorCategory category = ErrorCategory::CloudSave) {
    ServiceResponse<Wire::ResponseObject> envelope;
    envelope.error = Backend::Error{.category = EnumName(category), .code = refusal.code, .message = refusal.message};
    return BsonReply(refusal.status, envelope);
}

/// Name and revision pairs, split at commas that no backslash escapes.
std::vector<std::pair<std::string, std::string>> ReferencesOf(const std::string& list) {
    std::vector<std::string> pieces(1);
    for (std::size_t index = 0; index < list.size(); ++index) {
        // An escaped comma joins the piece and is skipped; a backslash before anything else is
        // kept as it is. `a\,b,5` gives the pieces `a,b` and `5`, so one pair.
        if (list[index] == '\\' && index + 1 < list.size() && list[index + 1] == ',') {
            pieces.back() += ',';
            ++index;
        } else if (list[index] == ',') {
            pieces.emplace_back();
        } else {
            pieces.back() += list[index];
        }
    }
    // An odd count can't be paired, so the whole list is dropped, and `List` then sends every item
    // as if the client held none.
    if (list.empty() || pieces.size() % 2 != 0) {
        return {};
    }
    std::vector<std::pair<std::string, std::string>> references;
    for (std::size_t index = 0; index < pieces.size(); index += 2) {
        references.emplace_back(pieces[index], pieces[index + 1]);
    }
    return references;
}

// Unless only metadata is wanted, sends what differs from the client's copies. If the client names
// a at its current revision and an unknown b, while the account holds a and c, the reply has b by
// name only and c with its data; a is left out.
WebReply List(const std::map<std::string, StoredItem>& items, const WebForm& query) {
    if (query.Find("metaOnly") == "true") {
        return Answer(CloudSaveStatus::OK, AllItems(items));
    }
    const auto references = ReferencesOf(query.Find("refItems").value_or(""));
    std::vector<Wire::RequestItem> records;
    for (const auto& [name, revision] : references) {
        if (!items.contains(name)) {
            records.push_back({.name = name});
        }
    }
    for (const auto& [name, item] : items) {
        const std::optional<std::string> revision = Wire::ToRevision(TimeOf(item.lastModified));
        const bool known = std::ranges::any_of(
            references, [&](const auto& ref) { return ref.first == name && ref.second == revision; });
        if (!known) {
            records.push_back(ToWire(name, item, true));
        }
    }
    return Answer(CloudSaveStatus::OK, std::move(records));
}

// Takes all of the items or none: the first loop only checks, and the second changes the map once
// every item has passed.
WebReply Commit(Accounts& accounts, const std::string& tag, const WebRequest& request) {
    Wire::RequestObject body;
    try {
        body = FromBson<Wire::RequestObject>(TarvoSerializer(), request.body.value_or(Bytes()));
    } catch (const std::exception&) {
        throw Refusal{HTTPStatus::BAD_REQUEST, Wire::ErrorCodes::INVALID_REQUEST, "Invalid request."};
    }
    std::map<std::string, StoredItem>& items = accounts[tag];
    for (const Wire::RequestItem& item : body.items) {
        if (item.name.empty()) {
            throw Refusal{HTTPStatus::BAD_REQUEST, Wire::ErrorCodes::INVALID_REQUEST, "Invalid request."};
        }
        if (item.data && item.data->size() > MAX_ITEM_SIZE) {
            throw Refusal{HTTPStatus::BAD_REQUEST, Wire::ErrorCodes::QUOTA_EXCEEDED, "Quota exceeded."};
        }
        // With a copy held at 5000, only an item that names 5000 fits; 4999 or no time doesn't. A
        // name not held fits only without a time.
        const auto held = items.find(item.name);
        const bool fits = held == items.end()
                              ? !item.lastModified
                              : item.lastModified && MillisecondsOf(*item.lastModified) == held->second.lastModified;
        // One stale item turns the whole commit away. The reply carries the current summaries, and
        // so the revisions that a new attempt must name.
        if (!fits) {
            return Answer(CloudSaveStatus::OutOfDate, AllItems(items));
        }
    }
    for (const Wire::RequestItem& item : body.items) {
        StoredItem stored{.lastModified = MillisecondsOf(CDateTime::UtcNow())};
        // The maximum also covers a clock that has gone back: held at 5000 with the clock at 4990,
        // the new copy gets 5001. An item named twice in one commit takes this path the second
        // time, so the later one stays.
        if (const auto held = items.find(item.name); held != items.end()) {
            // A new copy always gets a new revision, even within the same millisecond.
            stored.lastModified = std::max(stored.lastModified, held->second.lastModified + 1);
        }
        stored.metadata.assign(item.metadata.begin(), item.metadata.end());
        // An item sent without data is stored without it; the replaced copy's data isn't carried
        // over.
        if (item.data) {
            stored.data = EncodeBase64(*item.data);
        }
        items[item.name] = std::move(stored);
    }
    // Checked after the merge, so that replacing an item at the limit is still possible. The throw
    // abandons the changed copy before it is saved.
    if (items.size() > MAX_ITEMS) {
        throw Refusal{HTTPStatus::BAD_REQUEST, Wire::ErrorCodes::QUOTA_EXCEEDED, "Quota exceeded."};
    }
    SaveState(accounts);
    return Answer(CloudSaveStatus::OK, AllItems(items));
}

}  // namespace

WebReply AnswerCloudSaveService(const WebRequest& request) {
    const std::optional<WebAddress> address = WebAddress::TryParse(request.url);
    if (!address || address->path != std::string("/") + Wire::API_CLOUDSAVE) {
        return {.code = HTTPStatus::NOT_FOUND};
    }
    if (address->scheme != "https") {
        return Refuse({HTTPStatus::FORBIDDEN, Wire::ErrorCodes::INVALID_REQUEST, "Invalid request."});
    }
    const std::optional<std::string> tag = AuthorizedAccountTag(request);
    if (!tag) {
        return Refuse(
            {HTTPStatus::UNAUTHORIZED, GetErrorCode(TarvoAuthError::InvalidTarvoAuthToken), "InvalidTarvoAuthToken"},
            ErrorCategory::TarvoAuth);
    }
    try {
        Accounts accounts = LoadState();
        // `accounts[*tag]` adds an empty entry for an account not seen before, but only in this
        // copy, which a GET never saves.
        if (request.method == "GET") {
            return List(accounts[*tag], WebForm::Decode(address->query));
        }
        if (request.method == "POST") {
            return Commit(accounts, *tag, request);
        }
        return {.code = HTTPStatus::NOT_FOUND};
    } catch (const Refusal& refusal) {
        return Refuse(refusal);
    }
}

}  // namespace zemlin
