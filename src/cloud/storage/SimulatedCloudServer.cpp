/*
 * Keeps cloud items in a local folder: an item's bytes lie in a file under the root, its metadata
 * in a JSON file of the same name in a subfolder, and _items holds the index in memory. Blocking
 * requests sleep in Wait and then run List, Update or Commit; the asynchronous ones run the same
 * three from the Answer routine after its delay. Revisions are compared only for equality, which
 * decides what Update sends back and whether Commit accepts. Commits and the development setters
 * put new Item objects in through Store, which changes index and metadata file together, while
 * bytes are read from disk only when a stream is asked for.
 */
#include "cloud/storage/SimulatedCloudServer.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "cloud/storage/CloudServer2.h"
#include "engine/platform/SystemFacts.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"
#include "net/device/DeviceUtility.h"
#include "storage/files/SafeFileSystem.h"
#include "storage/integrity/Checksum.h"
#include "storage/logging/QuexDebug.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/StreamExtensions.h"

namespace zemlin {

namespace {

// constinit demands initialization at compile time, so the holder does not depend on the order in
// which other static objects are set up. The server itself is made in instance().
constinit FirstUse<Shared<SimulatedCloudServer>> server;

constexpr std::int64_t TICKS_PER_MILLISECOND = Duration::TICKS_PER_MILLISECOND;

void Log(std::string_view message) {
    QuexDebug::Log(std::string("[SimulatedCloudServer] ").append(message));
}

void LogError(std::string_view message) {
    QuexDebug::LogError(std::string("[SimulatedCloudServer] ").append(message));
}

/// In UTC, cut to whole milliseconds.
DateTime ToTheMillisecond(DateTime time) {
    // Conversion comes before the cut, so equal instants given in different time zones end up with
    // the same ticks. A time at 12:00:00.1239 becomes 12:00:00.123.
    const DateTime utc = time.ToUtc();
    return DateTime::OfTicks(utc.Ticks() - utc.Ticks() % TICKS_PER_MILLISECOND, DateKind::Utc);
}

DateTime NowToTheMillisecond() {
    return ToTheMillisecond(CDateTime::UtcNow());
}

/// Reads an item's bytes from the repository when asked.
SimulatedCloudServer::Item::GetBytesFunction LoaderOf(Shared<IDirectory> directory) {
    // The delegate captures the directory rather than the server and opens the file anew on each
    // call. An item kept across a later commit therefore yields the bytes now stored under its
    // name, not those from when it was obtained. A missing file gives nullopt, which differs from
    // an empty file, whose result is an empty Bytes.
    return Unowned([directory](const std::string& name) -> std::optional<Bytes> {
        const Shared<IFile> file = directory->File(name);
        if (!file->exists()) {
            return std::nullopt;
        }
        const std::unique_ptr<Stream> stream = file->OpenRead();
        return ReadAllBytes(*stream);
    });
}

// An absent revision and an empty one both count as none, so a device may mark an item as never
// committed in either way.
bool HasRevision(const ICloudItem& item) {
    return item.revision() && !item.revision()->empty();
}

}  // namespace

// These strings name the fields in the stored metadata, separately from the C++ member names.
// Changing one would stop metadata files already written from filling that field.
void SimulatedCloudServer::Metadata::Describe(TypeBuilder<Metadata>& type) {
    type.Field("revision", &Metadata::revision)
        .Field("lastModified", &Metadata::lastModified)
        .Field("sourceDescription", &Metadata::sourceDescription)
        .Field("sourceInstallationId", &Metadata::sourceInstallationId)
        .Field("dataVersion", &Metadata::dataVersion)
        .Field("userdata", &Metadata::userdata);
}

SimulatedCloudServer::Item::Item(std::string name, Metadata metadata, GetBytesFunction getBytes)
    : _name(std::move(name)), _metadata(std::move(metadata)), _getBytes(std::move(getBytes)) {
    // Only an absent description is replaced; an empty string stays. As the constructor does this,
    // it also holds for WithMetadata and for items loaded from disk, and Store then writes the
    // filled-in name to the metadata file.
    if (!_metadata.sourceDescription) {
        _metadata.sourceDescription = SystemFacts::Current().deviceName;
    }
}

// Each call wraps the stored map in a new object; null means that the item carries no user data.
Shared<ICloudUserData> SimulatedCloudServer::Item::userData() const {
    return _metadata.userdata ? MakeShared<CloudUserData>(*_metadata.userdata) : nullptr;
}

std::unique_ptr<Stream> SimulatedCloudServer::Item::GetDataStream() const {
    // No loader means an item made for status only, or Update's placeholder for an unknown name.
    // Callers must expect null here, and also when the loader finds no file.
    if (!_getBytes || _name.empty()) {
        return nullptr;
    }
    std::optional<Bytes> bytes = _getBytes(_name);
    // The stream runs over bytes already in memory, so a caller that keeps it does not keep the
    // repository file open.
    return bytes ? std::make_unique<BufferStream>(std::move(*bytes)) : nullptr;
}

// Makes a new item with the same name and loader. The present one is left as it is, so whoever
// holds it keeps seeing the old metadata.
Shared<SimulatedCloudServer::Item> SimulatedCloudServer::Item::WithMetadata(Metadata metadata) const {
    return MakeShared<Item>(_name, std::move(metadata), _getBytes);
}

// The null loader is what makes GetDataStream return null on the copy.
Shared<SimulatedCloudServer::Item> SimulatedCloudServer::Item::WithoutBytes() const {
    return MakeShared<Item>(_name, _metadata, nullptr);
}

// The first call constructs the server, which also reads the repository from disk; later calls
// return the same object.
SimulatedCloudServer& SimulatedCloudServer::instance() {
    Shared<SimulatedCloudServer>& instance = *server;
    if (!instance) {
        instance = MakeShared<SimulatedCloudServer>();
    }
    return *instance;
}

// Times within one millisecond give the same revision. Commit relies on knowing this when it moves
// its time past that of the copies it replaces.
std::string SimulatedCloudServer::ToRevision(DateTime time) {
    return CloudServer2::ToRevision(ToTheMillisecond(time)).value();
}

// Reload comes last because it needs both directories and the serializer already set to JSON.
SimulatedCloudServer::SimulatedCloudServer() : _jsonSerializer(MakeShared<TarvoSerializer>()) {
    _jsonSerializer->serializerFormat = TarvoSerializerFormat::Json;
    const auto root =
        MakeShared<SafeFileSystem>(SafeFileSystem::AbsolutePath(DeviceUtility::GetUserDataPath(), REPOSITORY_DIR));
    _localDir = root;
    _metadataDir = root->Subdirectory(METADATA_DIR);
    Reload();
}

// Rebuilds the index from the metadata files alone: the file name is the item's name, and a bytes
// file without metadata is not listed. Entries in memory that have no metadata file are dropped.
void SimulatedCloudServer::Reload() {
    _items.clear();
    // Without a metadata folder the server simply starts empty.
    if (!_metadataDir->exists()) {
        return;
    }
    const Item::GetBytesFunction loader = LoaderOf(_localDir);
    for (const Shared<IFile>& file : _metadataDir->GetFiles()) {
        // The try block sits inside the loop so that one unreadable file is logged and left out
        // while the others still load.
        try {
            Metadata metadata;
            file->Load([&](Stream& stream) { metadata = ReadObject<Metadata>(*_jsonSerializer, stream, true); });
            _items[file->name()] = MakeShared<Item>(file->name(), std::move(metadata), loader);
        } catch (const std::exception& error) {
            LogError(fmt::format("LoadMetadata: Error loading \"{}\", {}", file->name(), error.what()));
        }
    }
}

void SimulatedCloudServer::WriteMetadata(const Item& item) const {
    _metadataDir->File(item.name())->Save([&](Stream& stream) {
        WriteObject(stream, item.metadata(), *_jsonSerializer);
    });
}

// Replaces the entry rather than altering the held item, so items handed out earlier keep their
// metadata. Going around this method would leave index and disk different until the next Reload.
void SimulatedCloudServer::Store(const Shared<Item>& item) {
    _items[item->name()] = item;
    WriteMetadata(*item);
}

// Null for an unknown name. The item returned still has its loader, unlike those in StatusList.
Shared<SimulatedCloudServer::Item> SimulatedCloudServer::GetItem(const std::string& name) const {
    const auto entry = _items.find(name);
    return entry == _items.end() ? nullptr : entry->second;
}

std::vector<Shared<SimulatedCloudServer::Item>> SimulatedCloudServer::GetItems() const {
    std::vector<Shared<Item>> items;
    for (const auto& entry : _items) {
        items.push_back(entry.second);
    }
    return items;
}

// Gives metadata only; a device that wants the bytes has to get its items from Update.
CloudItems SimulatedCloudServer::StatusList() const {
    CloudItems items;
    for (const auto& entry : _items) {
        items.push_back(entry.second->WithoutBytes());
    }
    return items;
}

Shared<CloudServerResult> SimulatedCloudServer::List() const {
    auto result = MakeShared<CloudServerResult>();
    // On a simulated failure only the message is set; status and items keep the defaults of the
    // result type.
    if (simulateError) {
        result->errorMessage = "Simulated error.";
        return result;
    }
    result->status = CloudSaveStatus::OK;
    result->items = StatusList();
    return result;
}

// Answers with the differences only. If the device gives A at revision 1 and C at revision 5, and
// the server holds A at 1 and B at 2, the answer is B with its bytes and a bare C; A is left out
// as up to date. An empty list brings back everything held.
Shared<CloudServerResult> SimulatedCloudServer::Update(const CloudItems& items) const {
    auto result = MakeShared<CloudServerResult>();
    if (simulateError) {
        result->errorMessage = "Simulated error.";
        return result;
    }
    CloudItems answer;
    for (const Shared<ICloudItem>& given : items) {
        if (!_items.contains(given->name())) {
            // A placeholder without revision or bytes tells the device that the server does not
            // hold this name.
            answer.push_back(MakeShared<Item>(given->name(), Metadata(), nullptr));
        }
    }
    for (const auto& [name, item] : _items) {
        // Name and revision must both match. A given item with another revision, older or newer,
        // is answered with the server's copy.
        const bool known = std::ranges::any_of(
            items, [&](const auto& given) { return given->name() == name && given->revision() == item->revision(); });
        if (!known) {
            answer.push_back(item);
        }
    }
    // Placeholders were added ahead of the held items, so sorting merges the two groups into one
    // order by name.
    std::ranges::stable_sort(answer, [](const auto& a, const auto& b) { return a->name() < b->name(); });
    result->status = CloudSaveStatus::OK;
    result->items = std::move(answer);
    return result;
}

// Accepts all items or none: every revision is checked before anything is stored, so one stale
// item leaves the repository untouched.
Shared<CloudServerCommitResult> SimulatedCloudServer::Commit(const CloudItems& items) {
    auto result = MakeShared<CloudServerCommitResult>();
    if (simulateError) {
        result->errorMessage = "Simulated error.";
        return result;
    }
    // All bytes are read before any file is written, since a given item may be one of the server's
    // own, whose loader reads the very file the last loop overwrites. The entries run parallel to
    // items by index.
    std::vector<std::optional<Bytes>> contents;
    OrderedMap<std::string, CloudServerCommitInfo> commitInfo;
    for (const Shared<ICloudItem>& item : items) {
        std::optional<Bytes>& bytes = contents.emplace_back(CloudItemExtensions::GetBytes(*item));
        const auto size = static_cast<std::int32_t>(bytes ? bytes->size() : 0);
        commitInfo[item->name()] =
            bytes ? CloudServerCommitInfo{Checksum::ComputeCrc32(*bytes), size, size} : CloudServerCommitInfo{};
    }
    // Filled in before the revision check, so an out-of-date answer also carries sizes and
    // checksums.
    result->commitInfo = std::move(commitInfo);
    for (const Shared<ICloudItem>& item : items) {
        const Shared<Item> held = GetItem(item->name());
        // A held item must be given with exactly the held revision. A name not held must come
        // without one: a revision there means the device knew a copy that the server no longer
        // has.
        const bool fits = held ? item->revision() == held->revision() : !HasRevision(*item);
        if (!fits) {
            result->status = CloudSaveStatus::OutOfDate;
            result->items = StatusList();
            return result;
        }
    }
    // A new copy needs a new revision, also when it comes within the millisecond of the one it replaces: with the same
    // one, a device that holds the older copy would commit over the newer without being told it is out of date.
    DateTime now = NowToTheMillisecond();
    // The time ends up later than that of every copy being replaced. With now at 1000 ms and held
    // copies at 1005 and 1003, the first moves it to 1006 and the second changes nothing. All
    // items of the commit then share that one time and revision.
    for (const Shared<ICloudItem>& item : items) {
        const Shared<Item> held = GetItem(item->name());
        if (held && held->lastModified() && *held->lastModified() >= now) {
            now = *held->lastModified() + Duration::Milliseconds(1);
        }
    }
    const std::string revision = ToRevision(now);
    const Item::GetBytesFunction loader = LoaderOf(_localDir);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const ICloudItem& item = *items[index];
        const Shared<ICloudUserData> userData = item.userData();
        Store(MakeShared<Item>(item.name(),
                               Metadata{.revision = revision,
                                        .lastModified = now,
                                        .sourceDescription = item.sourceDescription(),
                                        .sourceInstallationId = item.sourceInstallationId(),
                                        .dataVersion = item.dataVersion(),
                                        .userdata = userData ? std::optional(userData->Entries()) : std::nullopt},
                               loader));
        const Shared<IFile> file = _localDir->File(item.name());
        // An item committed without bytes loses its file but stays in the index with a new
        // revision, so other devices learn of the change through Update and get a null stream.
        if (contents[index]) {
            const std::unique_ptr<Stream> output = file->OpenWrite(true);
            output->Write(*contents[index]);
            output->Dispose();
        } else {
            file->Delete();
        }
    }
    result->status = CloudSaveStatus::OK;
    // Built after storing, so the device receives the new revisions it must give with its next
    // commit.
    result->items = StatusList();
    return result;
}

// Sleeps the calling thread; the latency is in seconds, so 0.25 waits 250 ms. Zero or less returns
// at once.
void SimulatedCloudServer::Wait() const {
    if (simulatedLatency > 0) {
        std::this_thread::sleep_for(std::chrono::duration<float>(simulatedLatency));
    }
}

// Both parameters are taken by value because the coroutine goes on after its caller has returned.
// The latency is fixed when the request is made, but the answer is worked out only after the wait,
// from the items and the simulateError flag as they are then.
Routine SimulatedCloudServer::Answer(float latency, Delegate<void()> answer) {
    if (latency > 0) {
        co_await RealSeconds(latency);
    }
    answer();
}

RoutineHandle SimulatedCloudServer::ListItemsAsync(std::optional<std::string> /*forTarvoTag*/,
                                                   CloudServerRequestCompleteHandler<CloudServerResult> handler) {
    return CoroutineUtil::StartCoroutine(Answer(simulatedLatency, {this, [this, handler] { handler(List()); }}));
}

Shared<CloudServerResult> SimulatedCloudServer::ListItems(const std::optional<std::string>& /*forTarvoTag*/) {
    Wait();
    return List();
}

RoutineHandle SimulatedCloudServer::UpdateItemsAsync(std::optional<std::string> /*forTarvoTag*/, CloudItems items,
                                                     CloudServerRequestCompleteHandler<CloudServerResult> handler) {
    // The lambda holds its own copy of the list and the handler, as it may run long after this
    // call has returned.
    return CoroutineUtil::StartCoroutine(
        Answer(simulatedLatency, {this, [this, items, handler] { handler(Update(items)); }}));
}

Shared<CloudServerResult> SimulatedCloudServer::UpdateItems(const std::optional<std::string>& /*forTarvoTag*/,
                                                            const CloudItems& items) {
    Wait();
    return Update(items);
}

RoutineHandle SimulatedCloudServer::CommitItemsAsync(
    std::optional<std::string> /*forTarvoTag*/, CloudItems items,
    CloudServerRequestCompleteHandler<CloudServerCommitResult> handler) {
    // The revision check also happens after the delay. Of two overlapping commits that both
    // replace revision R of an item, the first to run succeeds and the second is told it is out of
    // date.
    return CoroutineUtil::StartCoroutine(
        Answer(simulatedLatency, {this, [this, items, handler] { handler(Commit(items)); }}));
}

Shared<CloudServerCommitResult> SimulatedCloudServer::CommitItems(const std::optional<std::string>& /*forTarvoTag*/,
                                                                  const CloudItems& items) {
    Wait();
    return Commit(items);
}

// Copies the metadata, lets the callback edit the copy and stores a new item. The bytes file is
// not touched, and the revision changes only if the callback changes it; the operation name serves
// just for the log.
bool SimulatedCloudServer::Change(const std::string& name, const char* operation,
                                  const std::function<void(Metadata&)>& change) {
    const Shared<Item> item = GetItem(name);
    if (!item) {
        LogError(fmt::format("{}: Item \"{}\" not found", operation, name));
        return false;
    }
    Metadata metadata = item->metadata();
    change(metadata);
    Store(item->WithMetadata(std::move(metadata)));
    return true;
}

// The revision stays, so Update still treats a device holding it as up to date. A time in the
// future also affects the next commit of this item, which is dated one millisecond after it.
void SimulatedCloudServer::SetItemLastModified(const std::string& name, DateTime time) {
    Change(name, "SetItemTimestamp", [&](Metadata& metadata) { metadata.lastModified = ToTheMillisecond(time); });
}

// Devices holding the former revision are then sent the item by Update and refused by Commit.
void SimulatedCloudServer::SetItemRevision(const std::string& name, const std::string& revision) {
    Change(name, "SetItemRevision", [&](Metadata& metadata) { metadata.revision = revision; });
}

void SimulatedCloudServer::SetItemSourceDescription(const std::string& name, const std::string& text) {
    Change(name, "SetItemSourceDescription", [&](Metadata& metadata) { metadata.sourceDescription = text; });
}

void SimulatedCloudServer::SetItemSourceInstallationId(const std::string& name, const std::string& text) {
    Change(name, "SetItemSourceInstallationId", [&](Metadata& metadata) { metadata.sourceInstallationId = text; });
}

void SimulatedCloudServer::SetItemDataVersion(const std::string& name, std::int32_t version) {
    Change(name, "SetItemDataVersion", [&](Metadata& metadata) { metadata.dataVersion = version; });
}

// The bytes stay the same, yet devices see a change because the revision differs. It is the time
// as text here, not the form ToRevision gives, which works since revisions are only tested for
// equality.
void SimulatedCloudServer::SimulateNewRevision(const std::string& name) {
    Change(name, "SimulateCommitExisting", [](Metadata& metadata) {
        const DateTime now = CDateTime::UtcNow().ToUtc();
        metadata.lastModified = now;
        metadata.revision = now.ToString("O");
    });
}

// Unlike the overload above, this also creates an item the server does not hold yet. It checks no
// revision and ignores both the simulated error and the latency.
void SimulatedCloudServer::SimulateNewRevision(const std::string& name, ByteView bytes,
                                               const std::optional<std::string>& sourceDescription,
                                               const std::optional<std::string>& sourceInstallationId,
                                               std::int32_t dataVersion,
                                               const std::optional<CloudUserDataMap>& userData) {
    const Shared<IFile> file = _localDir->File(name);
    const std::unique_ptr<Stream> output = file->OpenWrite(true);
    output->Write(bytes);
    output->Dispose();
    const DateTime now = CDateTime::UtcNow().ToUtc();
    Store(MakeShared<Item>(name,
                           Metadata{.revision = now.ToString("O"),
                                    .lastModified = now,
                                    .sourceDescription = sourceDescription,
                                    .sourceInstallationId = sourceInstallationId,
                                    .dataVersion = dataVersion,
                                    .userdata = userData},
                           LoaderOf(_localDir)));
    Log(fmt::format("Simulated a new revision of \"{}\"", name));
}

// The metadata folder lies within the root and goes with it. The index is cleared too, or the
// server would go on listing items whose files are gone.
void SimulatedCloudServer::DeleteServerDebug() {
    if (_localDir->exists()) {
        _localDir->Delete(true);
    }
    _items.clear();
}

}  // namespace zemlin
