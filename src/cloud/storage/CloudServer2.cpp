/*
 * Lists, fetches and commits cloud items through one web endpoint that speaks BSON: GET for the
 * first two, POST for a commit. The blocking methods run through Blocking and the asynchronous
 * ones through Perform; both check the account, build the request with Prepare, send it and read
 * the answer with ProcessResponse. Blocking lets failures out as exceptions, while Perform turns a
 * CloudException into a result for the handler. An item's revision is its server time in
 * hexadecimal, and ToRevision and FromRevision convert between the two.
 */
#include "cloud/storage/CloudServer2.h"

#include <fmt/format.h>

#include "engine/platform/codecs/Deflate.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/backend/ITarvoAuth.h"
#include "net/backend/ResponseLimits.h"
#include "net/backend/ServiceResponse.h"
#include "net/backend/TarvoAuthRequestExtensions.h"
#include "net/backend/TarvoWebClient.h"
#include "net/http/RequestExtensions.h"
#include "net/http/message/ResponseExtensions.h"
#include "storage/integrity/Checksum.h"
#include "storage/logging/QuexDebug.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/StreamExtensions.h"

namespace zemlin {

namespace {

constexpr std::int64_t TICKS_PER_MILLISECOND = Duration::TICKS_PER_MILLISECOND;
// Sixteen hexadecimal digits fill 64 bits; a seventeenth would push the first one out of the
// value.
constexpr std::size_t MAX_REVISION_DIGITS = 16;

// Null means that the key is missing; a pointer to an empty optional means that it is there
// without a value.
const std::optional<std::string>* FindMetadata(const CloudServer2::RequestItem& record, std::string_view key) {
    for (const auto& [name, value] : record.metadata) {
        if (Text::EqualsIgnoringCase(name, key)) {
            return &value;
        }
    }
    return nullptr;
}

std::optional<std::string> MetadataText(const CloudServer2::RequestItem& record, std::string_view key) {
    const std::optional<std::string>* value = FindMetadata(record, key);
    return value ? *value : std::nullopt;
}

// Commas separate the reference list, so the name a,b is sent as a\,b.
std::string EscapeName(std::string_view name) {
    return Text::Replace(name, ",", "\\,");
}

/// Fails the way an asynchronous operation reports it.
Shared<CloudServerCommitResult> FailureResult(const std::string& message) {
    // The commit result derives from the plain one, so this type can report the failure of all
    // three operations.
    auto result = MakeShared<CloudServerCommitResult>();
    result->status = CloudSaveStatus::Error;
    result->errorMessage = message;
    return result;
}

struct AuthenticationAnswer {
    bool done = false;
    bool success = false;
    std::optional<Backend::Error> error;
};

}  // namespace

// The same record travels both ways: a commit sends it, and the items of an answer are parsed into
// it.
void CloudServer2::RequestItem::Describe(TypeBuilder<RequestItem>& type) {
    type.Field("name", &RequestItem::name)
        .Field("lastModified", &RequestItem::lastModified)
        .Field("size", &RequestItem::size)
        .Field("metadata", &RequestItem::metadata)
        .Field("data", &RequestItem::data);
}

void CloudServer2::RequestObject::Describe(TypeBuilder<RequestObject>& type) {
    type.Field("items", &RequestObject::items);
}

void CloudServer2::ResponseObject::Describe(TypeBuilder<ResponseObject>& type) {
    type.Field("status", &ResponseObject::status).Field("items", &ResponseObject::items);
}

// The revision is taken from the member because the parameter has been moved from by then. This
// needs _record to be declared before _revision.
CloudServer2::Item::Item(RequestItem record) : _record(std::move(record)), _revision(ToRevision(_record.lastModified)) {
    if (_record.metadata.empty()) {
        return;
    }
    _sourceDescription = MetadataText(_record, SOURCE_KEY);
    _sourceInstallationId = MetadataText(_record, INSTALLATION_KEY);
    // A missing or unreadable version counts as 0.
    _dataVersion = TryParseNumber<std::int32_t>(MetadataText(_record, VERSION_KEY).value_or("")).value_or(0);
    // Anything but "true", a missing entry included, means that the bytes are taken as they are.
    _zipped = Text::EqualsIgnoringCase(MetadataText(_record, ZIPPED_KEY).value_or(""), "true");
    for (const auto& [key, value] : _record.metadata) {
        // Skips a bare prefix, which would leave an empty key, and entries without a value. Of
        // keys that differ only in letter case the first is kept, since Add would throw at the
        // second.
        if (key.size() > 1 && key.front() == USER_DATA_PREFIX && value &&
            !FindUserDataValue(_userData->Entries(), key.substr(1))) {
            _userData->Add(key.substr(1), *value);
        }
    }
}

// The record keeps the bytes as they were received, so a zipped item is inflated anew at each
// call.
std::unique_ptr<Stream> CloudServer2::Item::GetDataStream() const {
    if (!_record.data) {
        return nullptr;
    }
    if (!_zipped) {
        return std::make_unique<BufferStream>(*_record.data);
    }
    // The extra byte tells a copy that fills the limit exactly, which is accepted, from one that
    // exceeds it.
    Bytes bytes = InflateUpTo(*_record.data, DeflateFormat::Gzip, MAX_INFLATED_ITEM_SIZE + 1);
    if (bytes.size() > MAX_INFLATED_ITEM_SIZE) {
        throw CloudException("The copy of " + _record.name + " inflates to more than any save.");
    }
    return std::make_unique<BufferStream>(std::move(bytes));
}

// Whole milliseconds since the Unix epoch in upper-case hexadecimal, without padding: one second
// after it is 1000, so "3E8". Finer ticks are dropped. A time before the epoch wraps to a large
// unsigned number, so -1 becomes sixteen F digits.
std::optional<std::string> CloudServer2::ToRevision(std::optional<DateTime> time) {
    if (!time) {
        return std::nullopt;
    }
    const std::int64_t milliseconds = (time->ToUtc() - DateTime::UnixEpoch()).Ticks() / TICKS_PER_MILLISECOND;
    return fmt::format("{:X}", static_cast<std::uint64_t>(milliseconds));
}

// Undoes ToRevision. Text that is absent, empty, too long or not hexadecimal gives none, whereas a
// well-formed number beyond the range of dates throws.
std::optional<DateTime> CloudServer2::FromRevision(const std::optional<std::string>& revision) {
    if (!revision || revision->empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    std::size_t significantDigits = 0;
    for (const char digit : *revision) {
        const bool isDecimal = digit >= '0' && digit <= '9';
        const bool isLetter = (digit >= 'a' && digit <= 'f') || (digit >= 'A' && digit <= 'F');
        if (!isDecimal && !isLetter) {
            return std::nullopt;
        }
        // Leading zeros do not count towards the digit limit. "0" itself is valid and means the
        // epoch.
        if (value == 0 && digit == '0') {
            continue;
        }
        if (++significantDigits > MAX_REVISION_DIGITS) {
            return std::nullopt;
        }
        // Setting bit 0x20 lowers a letter's case, so 'A' and 'a' both give 10.
        const int nibble = isDecimal ? digit - '0' : (digit | 0x20) - 'a' + 10;
        value = value << 4 | static_cast<std::uint64_t>(nibble);
    }
    // The signed reading restores times before the epoch: sixteen F digits become -1 again.
    const auto milliseconds = static_cast<std::int64_t>(value);
    const std::int64_t epoch = DateTime::UnixEpoch().Ticks();
    // The bounds are in milliseconds so that the range is checked before the multiplication below,
    // which could otherwise overflow.
    const std::int64_t lowest = -epoch / TICKS_PER_MILLISECOND;
    const std::int64_t highest = (DateTime::MAX_TICKS - epoch) / TICKS_PER_MILLISECOND;
    if (milliseconds < lowest || milliseconds > highest) {
        throw ArgumentRangeError("The revision's time lies outside the representable dates.", "revision");
    }
    return DateTime::OfTicks(epoch + milliseconds * TICKS_PER_MILLISECOND, DateKind::Utc);
}

// Names and revisions alternate: "a" at 3E8 and "b" at 7D0 give "a,3E8,b,7D0". An item without a
// readable revision is left out, as it has nothing for the server to compare.
std::string CloudServer2::MakeReferenceList(const CloudItems& items) {
    std::string list;
    for (const Shared<ICloudItem>& item : items) {
        if (!FromRevision(item->revision())) {
            continue;
        }
        list += (list.empty() ? "" : ",") + EscapeName(item->name()) + "," + *item->revision();
    }
    return list;
}

CloudServer2::CloudServer2(std::optional<WebAddress> baseUri, Shared<ITarvoAuth> tarvoAuth,
                           Shared<IBsonSerializer> bsonSerializer) {
    // All three checks come before the first assignment. The address is optional only so that a
    // missing one can be reported like a null service.
    if (!baseUri) {
        throw NullArgumentError("baseUri");
    }
    if (!tarvoAuth) {
        throw NullArgumentError("tarvoAuth");
    }
    if (!bsonSerializer) {
        throw NullArgumentError("bsonSerializer");
    }
    this->baseUri = *baseUri;
    this->tarvoAuth = std::move(tarvoAuth);
    this->bsonSerializer = std::move(bsonSerializer);
}

std::optional<std::string> CloudServer2::tarvoTag() const {
    return tarvoAuth->tarvoTag();
}

// Holds what all operations share: the endpoint, the response size limit, the accepted type and
// the timeout. Each helper returns the request to go on with, so its result has to be kept.
Shared<IRequest> CloudServer2::CreateRequest(bool post) const {
    const AbsoluteUri uri(ResolveEndpoint(baseUri, API_CLOUDSAVE));
    Shared<IRequest> request = post ? TarvoWebClient::CreatePost(uri) : TarvoWebClient::CreateGet(uri);
    request = WithMaxResponseSize(std::move(request), ResponseLimits::CLOUD_SAVE);
    return WithTimeout(WithHeader(std::move(request), "Accept", BSON_CONTENT_TYPE), timeout);
}

CloudServer2::Prepared CloudServer2::PrepareList() const {
    return {WithQueryParameter(CreateRequest(false), "metaOnly", "true"), {}};
}

CloudServer2::Prepared CloudServer2::PrepareUpdate(const CloudItems& items) const {
    const std::string references = MakeReferenceList(items);
    Shared<IRequest> request = CreateRequest(false);
    // With no known revisions the parameter is left out rather than sent empty.
    if (!references.empty()) {
        request = WithQueryParameter(std::move(request), "refItems", references);
    }
    // The items' bytes are compressed already.
    return {WithAcceptGzip(WithQueryParameter(std::move(request), "metaOnly", "false"), false), {}};
}

// Builds the record to send and fills `info` on the way; an item without a stream leaves `info` at
// its zeros.
CloudServer2::RequestItem CloudServer2::MakeRequestItem(const ICloudItem& item, CloudServerCommitInfo& info) const {
    std::optional<Bytes> data;
    bool zipped = false;
    if (std::unique_ptr<Stream> stream = item.GetDataStream()) {
        // The length is asked only of a stream that can seek; any other goes through compression
        // whatever its size.
        const bool isSmall = stream->CanSeek() && stream->Length() < minimumSizeForCompression;
        Bytes raw = ReadAllBytes(*stream);
        stream->Dispose();
        // Checksum and size have to be taken here, because `raw` may hold the compressed bytes
        // further down.
        info.crc32 = Checksum::ComputeCrc32(raw);
        info.size = static_cast<std::int32_t>(raw.size());
        info.compressedSize = info.size;
        if (!isSmall) {
            Bytes compressed = Deflate(raw, DeflateFormat::Gzip, compressionLevel);
            // Compression counts only if it does not make the data larger. 1000 bytes that shrink
            // to 400 go zipped, with sizes 1000 and 400; if they grew to 1010 they would go raw,
            // with 1000 for both.
            if (compressed.size() <= raw.size()) {
                info.compressedSize = static_cast<std::int32_t>(compressed.size());
                raw = std::move(compressed);
                zipped = true;
            }
        }
        data = std::move(raw);
    }
    // The time sent is that of the revision the item is based on, not of its last local change; an
    // item without a revision sends none.
    RequestItem record{.name = item.name(), .lastModified = FromRevision(item.revision()), .data = std::move(data)};
    record.metadata[VERSION_KEY] = std::to_string(item.dataVersion());
    record.metadata[INSTALLATION_KEY] = item.sourceInstallationId();
    record.metadata[SOURCE_KEY] = item.sourceDescription();
    // Equal sizes do not prove that the bytes are raw, so the record says it outright; Item reads
    // this flag to decide whether to inflate.
    record.metadata[ZIPPED_KEY] = zipped ? "true" : "false";
    // The prefix marks the caller's keys among the entries above; the constructor of Item finds
    // them by it and strips it again.
    if (const Shared<ICloudUserData> userData = item.userData()) {
        for (const auto& [key, value] : userData->Entries()) {
            record.metadata[USER_DATA_PREFIX + key] = value;
        }
    }
    return record;
}

CloudServer2::Prepared CloudServer2::PrepareCommit(const CloudItems& items) const {
    Prepared prepared;
    RequestObject body;
    for (const Shared<ICloudItem>& item : items) {
        CloudServerCommitInfo info;
        body.items.push_back(MakeRequestItem(*item, info));
        // The commit info is keyed by name, so a second item of the same name would have no entry
        // of its own. The throw abandons the whole commit before anything is sent.
        if (!prepared.commitInfo.emplace(item->name(), info).second) {
            throw ArgumentError("An item is given twice: " + item->name(), "items");
        }
    }
    prepared.request = WithBsonContent(CreateRequest(true), body, *bsonSerializer);
    return prepared;
}

CloudServer2::Prepared CloudServer2::Prepare(Operation operation, const CloudItems& items) const {
    // Indexed by the operation's number, so the order has to stay list, update, commit.
    static constexpr const char* FAILURES[] = {"Failed preparing list items request.",
                                               "Failed preparing update request.", "Failed preparing commit request."};
    try {
        switch (operation) {
            case Operation::List:
                return PrepareList();
            case Operation::Update:
                return PrepareUpdate(items);
            case Operation::Commit:
                return PrepareCommit(items);
        }
    } catch (const std::exception&) {
        // The cause travels along as the inner exception, while callers need to handle only
        // CloudException.
        throw CloudException(FAILURES[static_cast<int>(operation)], std::current_exception());
    }
    throw CloudException(FAILURES[static_cast<int>(operation)]);
}

// Keeps the items of one account from being sent in the session of another, for instance after a
// change of account.
void CloudServer2::CheckTag(const std::optional<std::string>& forTarvoTag) const {
    if (forTarvoTag && *forTarvoTag != tarvoAuth->tarvoTag()) {
        throw CloudException("Wrong tarvo tag.");
    }
}

// Used by the blocking path, which only looks at the session's state; Perform authenticates first
// instead.
void CloudServer2::CheckAuthenticated(const std::optional<std::string>& forTarvoTag) const {
    if (tarvoAuth->state() != TarvoAuthState::Authorized) {
        throw CloudException("Not authenticated.");
    }
    CheckTag(forTarvoTag);
}

// Reads the answer of all three operations. A status such as OutOfDate is no failure here: it is
// passed on in the result. Commit info is left to the caller, which holds it from the preparation.
Shared<CloudServerCommitResult> CloudServer2::ProcessResponse(const IRequest& request) const {
    const Shared<IResponse> response = request.response();
    // The content type is checked before success, so a failed request with a BSON body still gets
    // its error read from the envelope. Only without such a body does the request's own status
    // message serve.
    if (!response || !IsBson(*response)) {
        throw CloudException(request.isSuccessful() ? "Request response had unexpected content type."
                                                    : "Request failed: " + request.statusMessage());
    }
    ServiceResponse<ResponseObject> envelope;
    try {
        envelope = ParseBson<ServiceResponse<ResponseObject>>(*response, *bsonSerializer);
    } catch (const std::exception&) {
        throw CloudException("Error parsing response", std::current_exception());
    }
    if (!envelope.result) {
        throw CloudException("Request failed: " + (envelope.error ? envelope.error->ToString() : std::string()));
    }
    auto result = MakeShared<CloudServerCommitResult>();
    result->status = envelope.result->status;
    // A missing list stays none, which differs from an empty one.
    if (envelope.result->items) {
        result->items.emplace();
        // The envelope is local, so its records can be moved out and their bytes need no copying.
        for (RequestItem& record : *envelope.result->items) {
            result->items->push_back(MakeShared<Item>(std::move(record)));
        }
    }
    return result;
}

Shared<CloudServerCommitResult> CloudServer2::Blocking(Operation operation,
                                                       const std::optional<std::string>& forTarvoTag,
                                                       const CloudItems& items) {
    CheckAuthenticated(forTarvoTag);
    Prepared prepared = Prepare(operation, items);
    try {
        SendAuthenticated(prepared.request, *tarvoAuth);
    } catch (const std::exception&) {
        if (operation != Operation::Commit) {
            throw;
        }
        throw CloudException("Commit request failed.", std::current_exception());
    }
    Shared<CloudServerCommitResult> result = ProcessResponse(*prepared.request);
    // These figures come from the preparation, not from the server, and are attached only once the
    // answer has been read without failure.
    if (operation == Operation::Commit) {
        result->commitInfo = std::move(prepared.commitInfo);
    }
    return result;
}

// The arguments are taken by value because the routine runs on over later frames, when the
// caller's own may be gone. Each way out that it handles calls the handler once and then ends.
Routine CloudServer2::Perform(Operation operation, std::optional<std::string> forTarvoTag, CloudItems items,
                              Callback<Shared<CloudServerCommitResult>> completeHandler) {
    // Shared between the callback that fills it and this routine, which reads it after the wait.
    const auto answer = MakeShared<AuthenticationAnswer>();
    co_await tarvoAuth->AuthenticateAsync(Unowned([answer](bool success, const std::optional<Backend::Error>& error) {
        answer->done = true;
        answer->success = success;
        answer->error = error;
    }));
    try {
        if (!answer->success) {
            throw CloudException(answer->error ? "Authentication failed: " + answer->error->ToString()
                                               : std::string("Not authenticated."));
        }
        // The tag is compared only after the wait, against the account that is then signed in.
        CheckTag(forTarvoTag);
    } catch (const CloudException& error) {
        QuexDebug::LogError(std::string("[CloudServer2] ") + error.what());
        completeHandler(FailureResult(error.what()));
        co_return;
    }
    Prepared prepared;
    try {
        prepared = Prepare(operation, items);
    } catch (const CloudException& error) {
        completeHandler(FailureResult(error.what()));
        co_return;
    }
    // The outcome of sending is read from the request itself, by ProcessResponse.
    co_await SendAuthenticatedAsync(prepared.request, tarvoAuth);
    Shared<CloudServerCommitResult> result;
    try {
        result = ProcessResponse(*prepared.request);
    } catch (const CloudException& error) {
        completeHandler(FailureResult(error.what()));
        co_return;
    }
    if (operation == Operation::Commit) {
        result->commitInfo = std::move(prepared.commitInfo);
    }
    // This stands outside the try blocks, so an exception from the handler is not taken for a
    // failed response and reported to it a second time.
    completeHandler(result);
}

RoutineHandle CloudServer2::ListItemsAsync(std::optional<std::string> forTarvoTag,
                                           CloudServerRequestCompleteHandler<CloudServerResult> completeHandler) {
    // Checked before the routine starts, so the caller gets the exception directly.
    if (!completeHandler) {
        throw NullArgumentError("completeHandler");
    }
    // Perform hands over a commit result; the small adapter passes it on as the plain result that
    // this handler takes.
    return CoroutineUtil::StartCoroutine(
        Perform(Operation::List, std::move(forTarvoTag), {},
                Unowned([completeHandler](Shared<CloudServerCommitResult> result) { completeHandler(result); })));
}

Shared<CloudServerResult> CloudServer2::ListItems(const std::optional<std::string>& forTarvoTag) {
    return Blocking(Operation::List, forTarvoTag, {});
}

RoutineHandle CloudServer2::UpdateItemsAsync(std::optional<std::string> forTarvoTag, CloudItems items,
                                             CloudServerRequestCompleteHandler<CloudServerResult> completeHandler) {
    if (!completeHandler) {
        throw NullArgumentError("completeHandler");
    }
    return CoroutineUtil::StartCoroutine(
        Perform(Operation::Update, std::move(forTarvoTag), std::move(items),
                Unowned([completeHandler](Shared<CloudServerCommitResult> result) { completeHandler(result); })));
}

Shared<CloudServerResult> CloudServer2::UpdateItems(const std::optional<std::string>& forTarvoTag,
                                                    const CloudItems& items) {
    return Blocking(Operation::Update, forTarvoTag, items);
}

RoutineHandle CloudServer2::CommitItemsAsync(
    std::optional<std::string> forTarvoTag, CloudItems items,
    CloudServerRequestCompleteHandler<CloudServerCommitResult> completeHandler) {
    if (!completeHandler) {
        throw NullArgumentError("completeHandler");
    }
    // The handler already takes a commit result, so it needs no adapter and can be moved straight
    // in.
    return CoroutineUtil::StartCoroutine(
        Perform(Operation::Commit, std::move(forTarvoTag), std::move(items), std::move(completeHandler)));
}

Shared<CloudServerCommitResult> CloudServer2::CommitItems(const std::optional<std::string>& forTarvoTag,
                                                          const CloudItems& items) {
    return Blocking(Operation::Commit, forTarvoTag, items);
}

}  // namespace zemlin
