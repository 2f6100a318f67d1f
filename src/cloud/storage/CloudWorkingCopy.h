#pragma once

#include <vector>

#include "cloud/storage/CloudConflict.h"
#include "cloud/storage/CloudServer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Event.h"

namespace zemlin {

class IDirectory;
class IFile;
class ISerializer;

/// The file whose copy an update replaced or removed.
struct CloudItemUpdatedArgs {
    Shared<ICloudItem> item;
    std::string file;
};

/// The device's side of the cloud storage: a set of files ("items") in one directory, what the server last said of
/// each, and which changed on the device or on the server. It keeps its bookkeeping in ".cloudsave" beside them and
/// replaces item files so that a failure at any step leaves the old files and the old bookkeeping in place.
///
/// Every operation exists blocking, and as a routine stepped once per frame that ends through its handler; busy flags
/// refuse overlapping ones. Main thread only.
class CloudWorkingCopy : public Object {
public:
    static constexpr const char* METADATA_FILE = ".cloudsave";
    static constexpr const char* TEMP_SUFFIX = ".cloudtemp";
    static constexpr const char* BAK_SUFFIX = ".cloudbak";
    /// The message of an update that `Abort` stopped.
    static constexpr const char* UPDATE_ABORTED = "Update was aborted.";
    /// Ends the name of the side file that keeps the bytes of the copy that lost an item's last conflict, so that
    /// support can still bring them back.
    static constexpr const char* REPLACED_SUFFIX = ".cloudreplaced";

    /// What is known of one tracked item. Never changed: each `With` makes a new one.
    struct ItemMetadata {
        static void Describe(TypeBuilder<ItemMetadata>& type);

        /// Not out of date, no revision, no time, data version 0, no checksum, no user data.
        static ItemMetadata Blank(bool modified);
        static ItemMetadata From(const ICloudItem& item, std::int32_t crc);

        ItemMetadata WithRevision(std::optional<std::string> value) const;
        ItemMetadata WithIsOutOfDate(bool value) const;
        ItemMetadata WithIsModified(bool value) const;
        ItemMetadata WithServerDataVersion(std::int32_t value) const;
        ItemMetadata WithTakeFromServer(bool value) const;
        /// None clears it.
        ItemMetadata WithUserData(std::optional<CloudUserDataMap> value) const;
        /// A value sets the key; none removes it.
        ItemMetadata WithUserData(const std::string& key, const std::optional<std::string>& value) const;

        std::optional<std::string> revision;
        std::optional<DateTime> lastModified;
        bool isOutOfDate = false;
        bool isModified = false;
        std::int32_t serverDataVersion = 0;
        std::int32_t pristineCrc32 = 0;  ///< Of the bytes last written from or accepted by the server; 0 is none.
        std::optional<CloudUserDataMap> userData;
        /// The file holds nothing of the player's: the next update replaces it with the server's copy whatever it
        /// holds, and nothing of it is sent before that.
        bool takeFromServer = false;
    };

    struct Metadata {
        static void Describe(TypeBuilder<Metadata>& type);

        std::optional<std::string> tarvoTag;  ///< The account it belongs to; none until learnt.
        OrderedMap<std::string, ItemMetadata> items;
    };

    /// A tracked item as the device sees it.
    class LocalItem final : public ICloudItem {
    public:
        using GetDataStreamFunction = Delegate<std::unique_ptr<Stream>(const LocalItem&)>;

        const std::string& name() const override { return fields.name; }
        const std::optional<std::string>& revision() const override { return fields.revision; }
        std::optional<DateTime> lastModified() const override { return fields.lastModified; }
        bool isModified() const override { return fields.isModified; }
        bool isOutOfDate() const override { return fields.isOutOfDate; }
        const std::optional<std::string>& sourceDescription() const override { return fields.sourceDescription; }
        const std::optional<std::string>& sourceInstallationId() const override { return fields.sourceInstallationId; }
        std::int32_t dataVersion() const override { return fields.dataVersion; }
        Shared<ICloudUserData> userData() const override { return fields.userData; }
        std::unique_ptr<Stream> GetDataStream() const override;

        struct Fields {
            std::string name;
            std::optional<std::string> revision;
            std::optional<DateTime> lastModified;
            bool isModified = false;
            bool isOutOfDate = false;
            std::optional<std::string> sourceDescription;
            std::optional<std::string> sourceInstallationId;
            std::int32_t dataVersion = 0;
            Shared<ICloudUserData> userData;
            bool bytesAreSaved = false;  ///< The bytes already lie in the item's file, so applying it writes nothing.
            GetDataStreamFunction getDataStream;
        };

        explicit LocalItem(Fields values) : fields(std::move(values)) {}

        const Fields fields;
    };

    class Conflict final : public ICloudConflict {
    public:
        /// Throws `NullArgumentError` for a missing copy.
        Conflict(Shared<ICloudItem> mine, Shared<ICloudItem> theirs);

        const std::string& name() const override { return _mine->name(); }
        Shared<ICloudItem> mine() const override { return _mine; }
        Shared<ICloudItem> theirs() const override { return _theirs; }
        Shared<ICloudItem> resolution() const override { return _resolution; }
        CloudConflictResolution resolveMethod() const override { return _resolveMethod; }
        void ResolveUsingMine() override;
        void ResolveUsingTheirs() override;
        void ResolveWith(ByteView data, Shared<ICloudUserData> userData) override;

    private:
        Shared<ICloudItem> _mine;
        Shared<ICloudItem> _theirs;
        Shared<ICloudItem> _resolution;
        CloudConflictResolution _resolveMethod = CloudConflictResolution::NotResolved;
    };

    /// Is told success, and the message of a failure.
    using CompleteHandler = Callback<bool, std::optional<std::string>>;
    /// Is told whether the update and the commit succeeded, and the message of a failure.
    using SynchronizeCompleteHandler = Callback<bool, bool, std::optional<std::string>>;
    /// May resolve the conflicts at once, or later while an asynchronous update waits.
    using CloudConflictResolver = Callback<std::vector<Shared<ICloudConflict>>>;
    /// Whether an item of this name may be a file here.
    using NameCheck = Delegate<bool(std::string_view name)>;
    /// Whether bytes that came from the server may replace the item's file.
    using DataCheck = Delegate<bool(std::string_view name, ByteView data)>;

    /// Throws `NullArgumentError` for a missing server, directory or serializer, and `CloudException` when an
    /// interrupted apply cannot be finished, the bookkeeping read or the files scanned.
    CloudWorkingCopy(std::int32_t dataVersion, Shared<ICloudServer> cloudServer, Shared<IDirectory> directory,
                     Shared<ISerializer> serializer, std::optional<std::string> installationId);

    /// Deletes the bookkeeping in that directory.
    static void DeleteWorkingCopy(const IDirectory& directory);
    /// Finishes what an apply that was cut short left in the directory: the files and the bookkeeping of before it
    /// come back, or those after it if the new bookkeeping had begun to move in; then the temporary and moved-aside
    /// files go. Creating a working copy does it first.
    static void RecoverInterruptedApply(const IDirectory& directory);
    /// A name that can be a file of the directory itself and is none of the working copy's own files.
    static bool IsPlainName(std::string_view name);

    // State.
    bool isModified() const;
    bool isOutOfDate() const;
    /// Some server copy has a newer data version than this build reads.
    bool isIncompatible() const;
    /// The bookkeeping belongs to another account than the server speaks for.
    bool isAccountMismatch() const;
    const std::optional<std::string>& tarvoTag() const { return _metadata.tarvoTag; }
    /// An update, a commit or a metadata peek runs.
    bool operationInProcess() const { return _isUpdating || _isCommitting || _isMetadataUpdating; }
    std::int32_t dataVersion() const { return _dataVersion; }
    const Metadata& metadata() const { return _metadata; }

    // Items. A file is a path in the directory; its name is that path relative to it. Only a change of the bytes
    // marks an item modified.
    void Add(std::string_view file);
    bool IsFileAdded(std::string_view file) const;
    void SetUserData(std::string_view file, const std::string& key, const std::optional<std::string>& value);
    void SetUserData(std::string_view file, const std::optional<CloudUserDataMap>& userData);
    void SetUserData(std::string_view file, const Shared<ICloudUserData>& userData);
    /// Null when untracked.
    Shared<LocalItem> GetItem(std::string_view file) const;
    std::vector<Shared<LocalItem>> GetItems() const;
    std::vector<std::string> GetFiles() const;
    std::string GetFile(const ICloudItem& item) const { return item.name(); }
    /// Forgets what is known of the file, so that the next scan takes an existing file for a new local change.
    void ResetFile(std::string_view file);
    /// Forgets every item and the account, and unless told to keep them, deletes the item files.
    void Clear(bool keepFiles);
    /// Makes the next update replace the file with the server's copy whatever it holds, and sends nothing of it before
    /// that: for a file whose content was lost. A file without a revision stays as it is.
    void TakeFromServer(std::string_view file);
    /// Takes from the server only the items whose names pass the check as well as `IsPlainName`, and forgets every
    /// other item that the bookkeeping holds.
    void AcceptOnly(NameCheck check);
    /// Whether the server's item of this name may be a file here.
    bool Accepts(std::string_view name) const;
    void RefreshIsModified();
    /// Marks modified each item whose file no longer matches its checksum. Never clears a mark.
    void ScanForLocalModifications();

    // Server operations.
    void Update(CloudConflictResolver conflictResolver);
    RoutineHandle UpdateAsync(CloudConflictResolver conflictResolver, CompleteHandler completeHandler);
    void Commit();
    RoutineHandle CommitAsync(CompleteHandler completeHandler);
    /// Lists the server's items without their bytes, and learns which are newer.
    void UpdateMetadata();
    RoutineHandle UpdateMetadataAsync(CompleteHandler completeHandler);
    void Synchronize(CloudConflictResolver conflictResolver);
    RoutineHandle SynchronizeAsync(CloudConflictResolver conflictResolver, SynchronizeCompleteHandler completeHandler);
    /// Stops a running update or synchronize at its next check.
    void Abort();

    /// Raised once for each item whose file an update wrote or removed, after all of it has been applied.
    Event<const CloudItemUpdatedArgs&> itemUpdated;
    /// The device that writes the copies, as other devices name it.
    std::string sourceDescription;
    /// Looks at each copy before it replaces a file; a copy that it refuses fails the update. Unset, any bytes do.
    DataCheck acceptsData;

    static void Log(std::string_view message);
    static void LogError(std::string_view message);

private:
    struct ItemUpdate {
        Shared<ICloudItem> item;
        Shared<IFile> file;
        Shared<IFile> tempFile;
        Shared<IFile> bakFile;
        bool fileRenamedToBak = false;
        bool tempFileRenamed = false;
    };

    struct UpdateContext {
        std::string method;
        CloudConflictResolver conflictResolver;
        CloudItems localItemsWithRevisionIds;
        Shared<CloudServerResult> result;
        std::vector<Shared<ICloudConflict>> conflicts;
        CloudItems saveItems;
        std::vector<CloudItemUpdatedArgs> itemUpdatedEventArgs;
    };

    struct CommitContext {
        std::string method;
        CloudItems modifiedLocalItems;
        Shared<CloudServerCommitResult> result;
    };

    Shared<IFile> ItemFile(std::string_view name) const;
    std::string ToName(std::string_view file) const;
    Shared<LocalItem> GetLocalItem(const std::string& name, const ItemMetadata& record) const;
    std::unique_ptr<Stream> OpenLocalItemFile(const LocalItem& item) const;
    void LoadMetadata();
    void SaveMetadata();
    void SaveMetadataTo(const IFile& file, const Metadata& metadata) const;
    bool InternalAdd(const std::string& name);
    void SetRecord(const std::string& name, ItemMetadata record);
    std::int32_t SaveItemData(const ICloudItem& item, const IFile& file, bool computeCrc) const;
    /// Keeps the bytes of the copy that the resolution left out in the item's side file.
    void KeepReplacedCopy(const ICloudConflict& conflict) const;
    std::vector<CloudItemUpdatedArgs> ReplaceItemFiles(const CloudItems& saveItems, Metadata metadata);
    void RaiseItemUpdatedWithArgs(const std::vector<CloudItemUpdatedArgs>& args);

    UpdateContext PrepareUpdate(const std::string& method, CloudConflictResolver conflictResolver) const;
    void ProcessUpdateResult(UpdateContext& context);
    void ResolveConflicts(UpdateContext& context);
    void ApplyUpdate(UpdateContext& context);
    Routine UpdateRoutine(UpdateContext context, CompleteHandler completeHandler);
    CommitContext PrepareCommit(const std::string& method);
    CommitContext PrepareMetadataUpdate(const std::string& method) const;
    void ProcessCommitResult(CommitContext& context);
    Routine CommitRoutine(CommitContext context, CompleteHandler completeHandler);
    Routine UpdateMetadataRoutine(CommitContext context, CompleteHandler completeHandler);
    Routine SynchronizeRoutine(CloudConflictResolver conflictResolver, SynchronizeCompleteHandler completeHandler);

    std::int32_t _dataVersion;
    Shared<ICloudServer> _server;
    Shared<IDirectory> _directory;
    Shared<ISerializer> _serializer;
    std::optional<std::string> _installationId;
    Metadata _metadata;
    NameCheck _acceptsName;

    bool _isUpdating = false;
    bool _isCommitting = false;
    bool _isMetadataUpdating = false;
    bool _isSynchronizing = false;
    bool _abortUpdate = false;
    bool _abortSynchronize = false;
};

}  // namespace zemlin
