/*
 * Keeps a folder of save files in step with a cloud server by holding one bookkeeping record per
 * item: revision, checksum, flags and user data. Construction repairs an interrupted update, loads
 * the bookkeeping and then looks for files changed on disk. Outside calls name files, which become
 * item names and keys into the shared `_metadata`; a changed record is swapped in whole and then
 * saved. Server copies and resolved conflicts come in through ReplaceItemFiles, which swaps files
 * and bookkeeping as one step with rollback. RecoverInterruptedApply relies on the exact order of
 * the moves made there, so the two must change together.
 */
#include "cloud/storage/CloudWorkingCopy.h"

#include "engine/platform/SystemFacts.h"
#include "storage/files/FileSystem.h"
#include "storage/integrity/Checksum.h"
#include "storage/logging/QuexDebug.h"
#include "storage/objects/SerializerExtensions.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/StreamExtensions.h"

namespace zemlin {

namespace {

/// What the device calls itself, or its model when it does not say.
std::string DefaultSourceDescription() {
    const SystemFacts& facts = SystemFacts::Current();
    return facts.deviceName == "<unknown>" ? facts.deviceModel : facts.deviceName;
}

// An absent map gives a null pointer, and ItemMetadata::From turns null back into an absent map,
// so "no user data" stays distinct from an empty map.
Shared<CloudUserData> CopyUserData(const std::optional<CloudUserDataMap>& map) {
    return map ? MakeShared<CloudUserData>(*map) : nullptr;
}

/// Forgets the items whose names fail the check; true if any went.
template <class Check>
bool ForgetItemsUnless(CloudWorkingCopy::Metadata& metadata, const Check& keep) {
    // Names are gathered first because erasing inside the loop would disturb the iteration.
    std::vector<std::string> gone;
    for (const auto& entry : metadata.items) {
        if (!keep(entry.first)) {
            gone.push_back(entry.first);
        }
    }
    for (const std::string& name : gone) {
        metadata.items.erase(name);
    }
    return !gone.empty();
}

}  // namespace

// Records.

void CloudWorkingCopy::ItemMetadata::Describe(TypeBuilder<ItemMetadata>& type) {
    // These strings name the fields for the serializer that LoadMetadata and SaveMetadataTo use,
    // so a renamed one no longer matches bookkeeping already written on a device.
    type.Field("revision", &ItemMetadata::revision)
        .Field("lastModified", &ItemMetadata::lastModified)
        .Field("isOutOfDate", &ItemMetadata::isOutOfDate)
        .Field("isModified", &ItemMetadata::isModified)
        .Field("serverDataVersion", &ItemMetadata::serverDataVersion)
        .Field("pristineCrc32", &ItemMetadata::pristineCrc32)
        .Field("userData", &ItemMetadata::userData)
        .Field("takeFromServer", &ItemMetadata::takeFromServer);
}

void CloudWorkingCopy::Metadata::Describe(TypeBuilder<Metadata>& type) {
    type.Field("tarvoTag", &Metadata::tarvoTag).Field("items", &Metadata::items);
}

// Carries no revision, so the item counts as one the server has not yet been seen to hold.
CloudWorkingCopy::ItemMetadata CloudWorkingCopy::ItemMetadata::Blank(bool modified) {
    return {.isModified = modified};
}

// Builds the record afresh rather than amending the old one, so a pending `takeFromServer` does
// not carry over once an item has been applied. `crc` is the checksum of the bytes as the server
// has them, or 0 when that is not known.
CloudWorkingCopy::ItemMetadata CloudWorkingCopy::ItemMetadata::From(const ICloudItem& item, std::int32_t crc) {
    const Shared<ICloudUserData> userData = item.userData();
    return {.revision = item.revision(),
            .lastModified = item.lastModified(),
            .isOutOfDate = item.isOutOfDate(),
            .isModified = item.isModified(),
            .serverDataVersion = item.dataVersion(),
            .pristineCrc32 = crc,
            .userData = userData ? std::optional(CloudUserDataExtensions::ToDictionary(*userData)) : std::nullopt};
}

// Like the other With methods, this leaves the record itself alone and returns a changed copy.
// Nothing takes effect until the copy goes through SetRecord, and nothing reaches the disk until
// SaveMetadata.
CloudWorkingCopy::ItemMetadata CloudWorkingCopy::ItemMetadata::WithRevision(std::optional<std::string> value) const {
    ItemMetadata copy = *this;
    copy.revision = std::move(value);
    return copy;
}

CloudWorkingCopy::ItemMetadata CloudWorkingCopy::ItemMetadata::WithIsOutOfDate(bool value) const {
    ItemMetadata copy = *this;
    copy.isOutOfDate = value;
    return copy;
}

CloudWorkingCopy::ItemMetadata CloudWorkingCopy::ItemMetadata::WithTakeFromServer(bool value) const {
    ItemMetadata copy = *this;
    copy.takeFromServer = value;
    return copy;
}

CloudWorkingCopy::ItemMetadata CloudWorkingCopy::ItemMetadata::WithIsModified(bool value) const {
    ItemMetadata copy = *this;
    copy.isModified = value;
    return copy;
}

CloudWorkingCopy::ItemMetadata CloudWorkingCopy::ItemMetadata::WithServerDataVersion(std::int32_t value) const {
    ItemMetadata copy = *this;
    copy.serverDataVersion = value;
    return copy;
}

// Replaces the whole map. Keys are made case-insensitive here, so later lookups by key do not
// depend on how the caller spelled them.
CloudWorkingCopy::ItemMetadata CloudWorkingCopy::ItemMetadata::WithUserData(
    std::optional<CloudUserDataMap> value) const {
    ItemMetadata copy = *this;
    copy.userData = value ? std::optional(ToCaseInsensitive(*value)) : std::nullopt;
    return copy;
}

// Changes one key and keeps the rest. A value creates the map if there was none; no value removes
// the key, and on a record without a map it does nothing, so the map stays absent instead of
// becoming empty.
CloudWorkingCopy::ItemMetadata CloudWorkingCopy::ItemMetadata::WithUserData(
    const std::string& key, const std::optional<std::string>& value) const {
    ItemMetadata copy = *this;
    if (value) {
        SetUserDataValue(copy.userData.emplace(userData.value_or(CloudUserDataMap())), key, *value);
    } else if (copy.userData) {
        RemoveUserDataValue(*copy.userData, key);
    }
    return copy;
}

// The item passes itself to the callback, which can then find the file by the item's name. Null
// means there is no data to read, and SaveItemData treats that as an error.
std::unique_ptr<Stream> CloudWorkingCopy::LocalItem::GetDataStream() const {
    return fields.getDataStream ? fields.getDataStream(*this) : nullptr;
}

// Conflicts.

CloudWorkingCopy::Conflict::Conflict(Shared<ICloudItem> mine, Shared<ICloudItem> theirs)
    : _mine(std::move(mine)), _theirs(std::move(theirs)) {
    if (!_mine) {
        throw NullArgumentError("mine");
    }
    if (!_theirs) {
        throw NullArgumentError("theirs");
    }
}

void CloudWorkingCopy::Conflict::ResolveUsingMine() {
    // The device's bytes stay where they are; carrying the server's revision makes the next commit their successor.
    const Shared<ICloudItem> mine = _mine;
    // `bytesAreSaved` tells ReplaceItemFiles to update only the record, since the file already
    // holds these bytes. The callback holds `mine` itself, so the resolution can still be read
    // after the conflict is gone.
    _resolution = MakeShared<LocalItem>(LocalItem::Fields{
        .name = mine->name(),
        .revision = _theirs->revision(),
        .lastModified = mine->lastModified(),
        .isModified = true,
        .isOutOfDate = false,
        .sourceDescription = mine->sourceDescription(),
        .sourceInstallationId = mine->sourceInstallationId(),
        .dataVersion = mine->dataVersion(),
        .userData = mine->userData(),
        .bytesAreSaved = true,
        .getDataStream = Unowned([mine](const LocalItem&) { return mine->GetDataStream(); }),
    });
    _resolveMethod = CloudConflictResolution::UsingMine;
}

// The server's item is passed on unchanged. It is no LocalItem with saved bytes, so
// ReplaceItemFiles writes its data over the device's file.
void CloudWorkingCopy::Conflict::ResolveUsingTheirs() {
    _resolution = _theirs;
    _resolveMethod = CloudConflictResolution::UsingTheirs;
}

// Merged data is in neither the file nor the server, hence `bytesAreSaved` false and `isModified`
// true: ReplaceItemFiles writes it to disk, and the record stays marked for commit on top of the
// server's revision. `userData` replaces that of both sides and may be null.
void CloudWorkingCopy::Conflict::ResolveWith(ByteView data, Shared<ICloudUserData> userData) {
    // The bytes are copied because `data` is only a view, and the stream may be opened long after
    // the caller's buffer has gone.
    const auto bytes = std::make_shared<const Bytes>(data.begin(), data.end());
    _resolution = MakeShared<LocalItem>(LocalItem::Fields{
        .name = _mine->name(),
        .revision = _theirs->revision(),
        .lastModified = _theirs->lastModified(),
        .isModified = true,
        .isOutOfDate = false,
        .sourceDescription = _mine->sourceDescription(),
        .sourceInstallationId = _mine->sourceInstallationId(),
        .dataVersion = _mine->dataVersion(),
        .userData = std::move(userData),
        .bytesAreSaved = false,
        .getDataStream =
            Unowned([bytes](const LocalItem&) { return std::make_unique<BufferStream>(ByteView(*bytes)); }),
    });
    _resolveMethod = CloudConflictResolution::UsingCustom;
}

// The working copy.

CloudWorkingCopy::CloudWorkingCopy(std::int32_t dataVersion, Shared<ICloudServer> cloudServer,
                                   Shared<IDirectory> directory, Shared<ISerializer> serializer,
                                   std::optional<std::string> installationId)
    : _dataVersion(dataVersion),
      _server(std::move(cloudServer)),
      _directory(std::move(directory)),
      _serializer(std::move(serializer)),
      _installationId(std::move(installationId)) {
    if (!_server) {
        throw NullArgumentError("cloudServer");
    }
    if (!_directory) {
        throw NullArgumentError("directory");
    }
    if (!_serializer) {
        throw NullArgumentError("serializer");
    }
    sourceDescription = DefaultSourceDescription();
    try {
        // Must come before LoadMetadata: an interruption can leave the bookkeeping under its
        // temporary or backup name only, and LoadMetadata would take the missing file for an empty
        // working copy.
        RecoverInterruptedApply(*_directory);
    } catch (const std::exception&) {
        throw CloudException("Error recovering an interrupted update.", std::current_exception());
    }
    LoadMetadata();
    // Needs the loaded records, and catches files that were edited or removed while no working
    // copy was open.
    ScanForLocalModifications();
}

// Only the bookkeeping goes; the item files stay in the folder.
void CloudWorkingCopy::DeleteWorkingCopy(const IDirectory& directory) {
    directory.File(METADATA_FILE)->Delete();
}

// Brings the folder to one consistent state, all old or all new, judging only by which files
// exist. It works on the bare directory, before any bookkeeping is loaded, and finds nothing to do
// after an undisturbed run.
void CloudWorkingCopy::RecoverInterruptedApply(const IDirectory& directory) {
    const std::string metadataName = METADATA_FILE;
    const std::string_view bakSuffix = BAK_SUFFIX;
    const Shared<IFile> metadata = directory.File(metadataName);
    const Shared<IFile> metadataTemp = directory.File(metadataName + TEMP_SUFFIX);
    const Shared<IFile> metadataBak = directory.File(metadataName + BAK_SUFFIX);
    // An apply writes the new bookkeeping whole before it moves any file, and moves it in after every item file. Beside
    // a missing bookkeeping, the new one finds every item file in place; beside the old one, the item files that were
    // moved in already go back.
    const bool itemsAreNew = !metadata->exists() && metadataTemp->exists();
    const bool itemsGoBack = metadata->exists() && metadataTemp->exists();
    if (itemsAreNew) {
        metadataTemp->MoveTo(*metadata);
    } else if (!metadata->exists() && metadataBak->exists()) {
        // Only the backup is left when a rollback stopped after deleting the new bookkeeping and
        // before moving the old one back. The item files had already gone back by then, so the old
        // bookkeeping fits them.
        metadataBak->MoveTo(*metadata);
    }
    for (const Shared<IFile>& file : directory.GetFiles()) {
        const std::string name = file->name();
        // When the new state won, the backups are stale and fall to the clean-up below. The
        // bookkeeping's own backup was dealt with above and must not be moved over the current
        // file here.
        if (itemsAreNew || !name.ends_with(bakSuffix) || name == metadataName + BAK_SUFFIX) {
            continue;
        }
        const Shared<IFile> target = directory.File(std::string_view(name).substr(0, name.size() - bakSuffix.size()));
        // Suppose items a and b were being replaced and the run stopped after a. The new a is
        // deleted here and its backup takes the name again, while b was never touched and only its
        // temporary file remains to be cleaned up.
        if (itemsGoBack && target->exists()) {
            target->Delete();
        }
        // With no update pending, a target that exists is the finished new file and its backup is
        // dropped below. A missing target gets its backup back, so the only copy is not lost.
        if (!target->exists()) {
            file->MoveTo(*target);
        }
    }
    // The folder is listed again because the moves above changed it. What still has either suffix
    // is left over; IsPlainName refuses such names, so no item's own file is deleted here.
    for (const Shared<IFile>& file : directory.GetFiles()) {
        const std::string name = file->name();
        if (name.ends_with(TEMP_SUFFIX) || name.ends_with(bakSuffix)) {
            file->Delete();
        }
    }
}

bool CloudWorkingCopy::IsPlainName(std::string_view name) {
    // The cast matters where char is signed: the UTF-8 bytes of é, 0xC3 and 0xA9, would be
    // negative, compare below the space and be refused as control characters.
    const bool plainCharacters = std::ranges::none_of(name, [](char character) {
        return static_cast<unsigned char>(character) < ' ' || character == '/' || character == '\\';
    });
    // Names come from the server and become file names. Refusing separators and a leading dot,
    // which covers "..", keeps them inside the folder. The three suffixes belong to the working
    // copy's own side files, and an item using one would collide with them.
    return !name.empty() && plainCharacters && !name.starts_with('.') && !name.ends_with(TEMP_SUFFIX) &&
           !name.ends_with(BAK_SUFFIX) && !name.ends_with(REPLACED_SUFFIX);
}

// Until AcceptOnly sets a check, any plain name will do. A check can only narrow the rule, never
// admit a name that is not plain.
bool CloudWorkingCopy::Accepts(std::string_view name) const {
    return IsPlainName(name) && (!_acceptsName || _acceptsName(name));
}

// The check applies at once to items already known, not just to later ones. Refused items lose
// their record but keep their file, and the disk is written only if a record went.
void CloudWorkingCopy::AcceptOnly(NameCheck check) {
    _acceptsName = std::move(check);
    if (ForgetItemsUnless(_metadata, [this](std::string_view name) { return Accepts(name); })) {
        SaveMetadata();
    }
}

void CloudWorkingCopy::Log(std::string_view message) {
    QuexDebug::Log(std::string("[CloudWorkingCopy] ").append(message));
}

void CloudWorkingCopy::LogError(std::string_view message) {
    QuexDebug::LogError(std::string("[CloudWorkingCopy] ").append(message));
}

bool CloudWorkingCopy::isModified() const {
    return std::ranges::any_of(_metadata.items, [](const auto& entry) { return entry.second.isModified; });
}

bool CloudWorkingCopy::isOutOfDate() const {
    return std::ranges::any_of(_metadata.items, [](const auto& entry) { return entry.second.isOutOfDate; });
}

// With `_dataVersion` 3, a record whose server copy is version 4 makes this true, while version 3
// or lower does not.
bool CloudWorkingCopy::isIncompatible() const {
    return std::ranges::any_of(_metadata.items,
                               [this](const auto& entry) { return entry.second.serverDataVersion > _dataVersion; });
}

// Both tags must be known for a mismatch. A working copy not yet bound to an account, or a server
// without one at the moment, does not count.
bool CloudWorkingCopy::isAccountMismatch() const {
    const std::optional<std::string> serverTag = _server->tarvoTag();
    return _metadata.tarvoTag && serverTag && *_metadata.tarvoTag != *serverTag;
}

Shared<IFile> CloudWorkingCopy::ItemFile(std::string_view name) const {
    return _directory->File(name);
}

std::string CloudWorkingCopy::ToName(std::string_view file) const {
    return _directory->ToRelativePath(file);
}

// A missing file is a normal first start and gives an empty working copy. A file that cannot be
// read throws instead, so damaged bookkeeping is not silently taken for an empty one.
void CloudWorkingCopy::LoadMetadata() {
    const Shared<IFile> file = _directory->File(METADATA_FILE);
    if (!file->exists()) {
        _metadata = {};
        return;
    }
    try {
        file->Load([&](Stream& stream) { _metadata = ReadObject<Metadata>(*_serializer, stream, true); });
    } catch (const std::exception&) {
        throw CloudException("Error loading working copy metadata", std::current_exception());
    }
    // A name that a server gave, and that no file of the folder's own can have, is no item.
    ForgetItemsUnless(_metadata, &IsPlainName);
}

// Takes the target and the records as arguments so that ReplaceItemFiles can write the coming
// bookkeeping under a temporary name while `_metadata` still holds the current one.
void CloudWorkingCopy::SaveMetadataTo(const IFile& file, const Metadata& metadata) const {
    try {
        file.Save([&](Stream& stream) { WriteObject(stream, metadata, *_serializer); });
    } catch (const std::exception&) {
        throw CloudException("Error saving working copy metadata.", std::current_exception());
    }
}

void CloudWorkingCopy::SaveMetadata() {
    SaveMetadataTo(*_directory->File(METADATA_FILE), _metadata);
}

// A file already on disk starts as modified, so it is due for commit; without a file the item
// starts unmodified. A known item keeps its record, and the false result spares Add a needless
// save.
bool CloudWorkingCopy::InternalAdd(const std::string& name) {
    if (_metadata.items.contains(name)) {
        return false;
    }
    _metadata.items.emplace(name, ItemMetadata::Blank(ItemFile(name)->exists()));
    return true;
}

// Changes memory only. The caller saves, which lets ScanForLocalModifications set many records
// with one write.
void CloudWorkingCopy::SetRecord(const std::string& name, ItemMetadata record) {
    _metadata.items[name] = std::move(record);
}

void CloudWorkingCopy::Add(std::string_view file) {
    if (InternalAdd(ToName(file))) {
        SaveMetadata();
    }
}

bool CloudWorkingCopy::IsFileAdded(std::string_view file) const {
    return _metadata.items.contains(ToName(file));
}

void CloudWorkingCopy::SetUserData(std::string_view file, const std::string& key,
                                   const std::optional<std::string>& value) {
    const std::string name = ToName(file);
    const auto entry = _metadata.items.find(name);
    // Setting user data on an unknown item also adds it, with the same starting state as
    // InternalAdd gives.
    const ItemMetadata record =
        entry != _metadata.items.end() ? entry->second : ItemMetadata::Blank(ItemFile(name)->exists());
    SetRecord(name, record.WithUserData(key, value));
    SaveMetadata();
}

void CloudWorkingCopy::SetUserData(std::string_view file, const std::optional<CloudUserDataMap>& userData) {
    const std::string name = ToName(file);
    const auto entry = _metadata.items.find(name);
    const ItemMetadata record =
        entry != _metadata.items.end() ? entry->second : ItemMetadata::Blank(ItemFile(name)->exists());
    SetRecord(name, record.WithUserData(userData));
    SaveMetadata();
}

void CloudWorkingCopy::SetUserData(std::string_view file, const Shared<ICloudUserData>& userData) {
    SetUserData(file, userData ? std::optional(CloudUserDataExtensions::ToDictionary(*userData)) : std::nullopt);
}

std::unique_ptr<Stream> CloudWorkingCopy::OpenLocalItemFile(const LocalItem& item) const {
    const Shared<IFile> file = ItemFile(item.name());
    return file->exists() ? file->OpenRead() : nullptr;
}

Shared<CloudWorkingCopy::LocalItem> CloudWorkingCopy::GetLocalItem(const std::string& name,
                                                                   const ItemMetadata& record) const {
    // The callback holds the directory rather than `this`, so the item may outlive the working
    // copy. Its fields are a snapshot, but the file is opened on request and yields the bytes on
    // disk at that time.
    const Shared<IDirectory> directory = _directory;
    return MakeShared<LocalItem>(LocalItem::Fields{
        .name = name,
        .revision = record.revision,
        .lastModified = record.lastModified,
        .isModified = record.isModified,
        .isOutOfDate = record.isOutOfDate,
        .sourceDescription = sourceDescription,
        .sourceInstallationId = _installationId,
        .dataVersion = _dataVersion,
        .userData = CopyUserData(record.userData),
        .bytesAreSaved = true,
        .getDataStream = Unowned([directory](const LocalItem& item) -> std::unique_ptr<Stream> {
            const Shared<IFile> file = directory->File(item.name());
            return file->exists() ? file->OpenRead() : nullptr;
        }),
    });
}

Shared<CloudWorkingCopy::LocalItem> CloudWorkingCopy::GetItem(std::string_view file) const {
    const std::string name = ToName(file);
    const auto entry = _metadata.items.find(name);
    return entry == _metadata.items.end() ? nullptr : GetLocalItem(name, entry->second);
}

std::vector<Shared<CloudWorkingCopy::LocalItem>> CloudWorkingCopy::GetItems() const {
    std::vector<Shared<LocalItem>> items;
    for (const auto& [name, record] : _metadata.items) {
        items.push_back(GetLocalItem(name, record));
    }
    return items;
}

std::vector<std::string> CloudWorkingCopy::GetFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : _metadata.items) {
        files.push_back(entry.first);
    }
    return files;
}

// Drops all that is known of the item, including its revision and user data, and leaves the file
// alone. An unknown item gains a blank record.
void CloudWorkingCopy::ResetFile(std::string_view file) {
    SetRecord(ToName(file), ItemMetadata::Blank(false));
    SaveMetadata();
}

void CloudWorkingCopy::TakeFromServer(std::string_view file) {
    const std::string name = ToName(file);
    const auto entry = _metadata.items.find(name);
    // An item without a revision is already in the state this method creates, and an unknown one
    // has nothing to ask for.
    if (entry == _metadata.items.end() || !entry->second.revision) {
        return;
    }
    // The server's data version is carried over so that isIncompatible keeps its answer while the
    // copy is awaited. The reference is read in full before SetRecord assigns over the same
    // record.
    const ItemMetadata& known = entry->second;
    // Without a revision the server sends its copy; out of date, nothing is committed before it has come.
    SetRecord(name, {.isOutOfDate = true,
                     .serverDataVersion = known.serverDataVersion,
                     .userData = known.userData,
                     .takeFromServer = true});
    SaveMetadata();
}

// The files go first, since their names are known only from the records. Emptying the bookkeeping
// also removes the account tag, so isAccountMismatch is false afterwards.
void CloudWorkingCopy::Clear(bool keepFiles) {
    if (!keepFiles) {
        for (const auto& entry : _metadata.items) {
            ItemFile(entry.first)->Delete();
        }
    }
    _metadata = {};
    SaveMetadata();
}

// A scan reads and checksums files, so it is skipped once any item is known to be modified. Other
// items' flags may therefore lag behind the disk.
void CloudWorkingCopy::RefreshIsModified() {
    if (!isModified()) {
        ScanForLocalModifications();
    }
}

void CloudWorkingCopy::ScanForLocalModifications() {
    // Changes are collected and applied after the loop, so the map is not altered while it is
    // walked and a read error leaves all records as they were.
    std::vector<std::pair<std::string, ItemMetadata>> changed;
    try {
        for (const auto& [name, record] : _metadata.items) {
            // The scan only sets the flag and never clears it. Items awaiting the server's copy
            // are left out, because their record has lost its checksum and the file about to be
            // replaced would otherwise look like a local change.
            if (record.isModified || record.takeFromServer) {
                continue;
            }
            const Shared<IFile> file = ItemFile(name);
            bool modified = file->exists();
            // A checksum of 0 stands for "no pristine copy known". With one known, the file is
            // modified if its checksum differs or if it is gone. With none known, an existing file
            // is modified and a missing one is not.
            if (modified && record.pristineCrc32 != 0) {
                const std::unique_ptr<Stream> stream = file->OpenRead();
                modified = Checksum::ComputeCrc32(*stream) != record.pristineCrc32;
            } else if (record.pristineCrc32 != 0) {
                modified = true;
            }
            if (modified) {
                changed.emplace_back(name, record.WithIsModified(true));
            }
        }
    } catch (const std::exception&) {
        throw CloudException("Error scanning for local modifications.", std::current_exception());
    }
    if (changed.empty()) {
        return;
    }
    for (auto& [name, record] : changed) {
        SetRecord(name, std::move(record));
    }
    SaveMetadata();
}

std::int32_t CloudWorkingCopy::SaveItemData(const ICloudItem& item, const IFile& file, bool computeCrc) const {
    const std::unique_ptr<Stream> data = item.GetDataStream();
    if (!data) {
        throw CloudException("The copy of " + item.name() + " holds no data.");
    }
    // The whole copy is read and checked before the output is opened, so a refused or unreadable
    // copy leaves no partial file. Callers pass a temporary file, never the item's own.
    const Bytes bytes = ReadAllBytes(*data);
    data->Dispose();
    if (acceptsData && !acceptsData(item.name(), bytes)) {
        throw CloudException("The copy of " + item.name() + " is not fit to replace the file.");
    }
    const std::unique_ptr<Stream> output = file.OpenWrite(true);
    output->Write(bytes);
    output->Dispose();
    // The checksum covers exactly the bytes written, which is what the scan later compares with
    // the file. A modified item gets 0, since its bytes are not the server's.
    return computeCrc ? Checksum::ComputeCrc32(bytes) : 0;
}

// Works in three stages: write all new files under temporary names, swap them in one by one, then
// swap the bookkeeping. `metadata` is the caller's proposed state, taken by value, and becomes
// `_metadata` only if all stages succeed. On failure the moves are undone and CloudException is
// thrown. The result lists the items whose files were replaced, for RaiseItemUpdatedWithArgs.
std::vector<CloudItemUpdatedArgs> CloudWorkingCopy::ReplaceItemFiles(const CloudItems& saveItems, Metadata metadata) {
    if (saveItems.empty()) {
        return {};  // Nothing to replace, and perhaps no bookkeeping on disk yet to move aside.
    }
    std::vector<ItemUpdate> updates;
    std::vector<CloudItemUpdatedArgs> args;
    const Shared<IFile> metadataFile = _directory->File(METADATA_FILE);
    const Shared<IFile> metadataTemp = _directory->File(std::string(METADATA_FILE) + TEMP_SUFFIX);
    const Shared<IFile> metadataBak = _directory->File(std::string(METADATA_FILE) + BAK_SUFFIX);
    bool metadataTempWritten = false;
    bool metadataMoved = false;
    try {
        for (const Shared<ICloudItem>& item : saveItems) {
            // Checked before the name is used to form any file path.
            if (!Accepts(item->name())) {
                throw CloudException("No item may be named \"" + item->name() + "\".");
            }
            const auto* local = dynamic_cast<const LocalItem*>(item.Get());
            // The file already holds these bytes, so only the record changes: no temporary file,
            // no backup and no entry in the returned list.
            if (local && local->fields.bytesAreSaved) {
                metadata.items[item->name()] = ItemMetadata::From(*item, 0);
                continue;
            }
            // The entry is added before its data is written, so that a write failing halfway still
            // has its temporary file deleted by the rollback.
            ItemUpdate& update = updates.emplace_back(ItemUpdate{
                .item = item, .file = ItemFile(item->name()), .tempFile = ItemFile(item->name() + TEMP_SUFFIX)});
            const std::int32_t crc = SaveItemData(*item, *update.tempFile, !item->isModified());
            metadata.items[item->name()] = ItemMetadata::From(*item, crc);
        }
        // This file marks for RecoverInterruptedApply that an update is under way. Writing it
        // after any item file had moved would leave a gap in which an interruption could not be
        // recognised.
        SaveMetadataTo(*metadataTemp, metadata);
        metadataTempWritten = true;
        for (ItemUpdate& update : updates) {
            update.bakFile = ItemFile(update.item->name() + BAK_SUFFIX);
            if (update.file->exists()) {
                update.file->MoveTo(*update.bakFile);
                // Each flag is set only after its move has succeeded, so the rollback undoes
                // exactly the moves that took place.
                update.fileRenamedToBak = true;
            }
            if (update.tempFile->exists()) {
                update.tempFile->MoveTo(*update.file);
                update.tempFileRenamed = true;
            }
            args.push_back({update.item, update.item->name()});
        }
        // This move is the turning point: before it an interrupted update is taken back, after it
        // recovery completes the update. It must therefore follow the last item file.
        metadataFile->MoveTo(*metadataBak);
        metadataMoved = true;
        metadataTemp->MoveTo(*metadataFile);
    } catch (const std::exception&) {
        const std::exception_ptr failure = std::current_exception();
        try {
            // The new file, or the temporary one if it was not moved yet, is deleted first to free
            // the name for the backup.
            for (const ItemUpdate& update : updates) {
                (update.tempFileRenamed ? update.file : update.tempFile)->Delete();
                if (update.fileRenamedToBak) {
                    update.bakFile->MoveTo(*update.file);
                }
            }
            // Deleted before the old bookkeeping returns: if the run stopped between the two with
            // the new one still present, recovery would adopt it although the item files have gone
            // back.
            if (metadataTempWritten) {
                metadataTemp->Delete();
            }
            if (metadataMoved) {
                metadataBak->MoveTo(*metadataFile);
            }
        } catch (const std::exception& error) {
            // A failed rollback is only logged, so the caller still receives the failure that
            // began it. What remains is sorted out by the recovery at the next construction.
            LogError(std::string("Error rolling back an update: ") + error.what());
        }
        throw CloudException("Failed to apply update.", failure);
    }
    // The update stands from here on. Failing to delete a backup is no reason to report failure,
    // since the next recovery removes leftovers.
    _metadata = std::move(metadata);
    try {
        for (const ItemUpdate& update : updates) {
            update.bakFile->Delete();
        }
        metadataBak->Delete();
    } catch (const std::exception& error) {
        LogError(std::string("Error deleting bak files: ") + error.what());
    }
    return args;
}

// Saves the losing side of a conflict beside the item: the server's copy when the device's won,
// and the device's copy otherwise, merged data included. Where `mine` reads from the item's file,
// as items from GetLocalItem do, this has to run before ReplaceItemFiles overwrites it. A failure
// is logged and does not stop the resolution.
void CloudWorkingCopy::KeepReplacedCopy(const ICloudConflict& conflict) const {
    const bool keptMine = conflict.resolveMethod() == CloudConflictResolution::UsingMine;
    const Shared<ICloudItem> replaced = keptMine ? conflict.theirs() : conflict.mine();
    try {
        const std::optional<Bytes> bytes = CloudItemExtensions::GetBytes(*replaced);
        if (!bytes) {
            return;
        }
        const std::unique_ptr<Stream> output = ItemFile(conflict.name() + REPLACED_SUFFIX)->OpenWrite(true);
        output->Write(*bytes);
        output->Dispose();
    } catch (const std::exception& error) {
        LogError(std::string("Could not keep the replaced copy: ") + error.what());
    }
}

void CloudWorkingCopy::RaiseItemUpdatedWithArgs(const std::vector<CloudItemUpdatedArgs>& args) {
    if (args.empty() || !itemUpdated.HasHandlers()) {
        return;
    }
    for (const CloudItemUpdatedArgs& arg : args) {
        // Caught per item, so an exception from a handler does not keep the remaining items from
        // being announced or make a finished update look failed.
        try {
            itemUpdated.Raise(arg);
        } catch (const std::exception& error) {
            LogError(std::string("Exception in itemUpdated handler: ") + error.what());
        }
    }
}

}  // namespace zemlin
