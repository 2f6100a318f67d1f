#pragma once

#include "cloud/storage/CloudServer.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

class IDirectory;
class TarvoSerializer;

/// A cloud storage server in a folder of the data folder, for development runs. It answers like the backend's
/// service, belongs to no account, and can be told to be slow or to fail. Main thread only.
class SimulatedCloudServer final : public ICloudServer {
public:
    static constexpr const char* REPOSITORY_DIR = ".simulatedcloudserver";
    static constexpr const char* METADATA_DIR = ".metadata";

    /// What is kept of an item beside its bytes.
    struct Metadata {
        static void Describe(TypeBuilder<Metadata>& type);

        std::optional<std::string> revision;
        std::optional<DateTime> lastModified;
        std::optional<std::string> sourceDescription;
        std::optional<std::string> sourceInstallationId;
        std::int32_t dataVersion = 0;
        std::optional<CloudUserDataMap> userdata;
    };

    class Item final : public ICloudItem {
    public:
        using GetBytesFunction = Delegate<std::optional<Bytes>(const std::string&)>;

        /// Without a source description the device's name stands in.
        Item(std::string name, Metadata metadata, GetBytesFunction getBytes);

        const std::string& name() const override { return _name; }
        const std::optional<std::string>& revision() const override { return _metadata.revision; }
        std::optional<DateTime> lastModified() const override { return _metadata.lastModified; }
        bool isModified() const override { return false; }
        bool isOutOfDate() const override { return false; }
        const std::optional<std::string>& sourceDescription() const override { return _metadata.sourceDescription; }
        const std::optional<std::string>& sourceInstallationId() const override {
            return _metadata.sourceInstallationId;
        }
        std::int32_t dataVersion() const override { return _metadata.dataVersion; }
        Shared<ICloudUserData> userData() const override;
        std::unique_ptr<Stream> GetDataStream() const override;

        const Metadata& metadata() const { return _metadata; }
        Shared<Item> WithMetadata(Metadata metadata) const;
        /// The same, but without bytes.
        Shared<Item> WithoutBytes() const;

    private:
        std::string _name;
        Metadata _metadata;
        GetBytesFunction _getBytes;
    };

    static SimulatedCloudServer& instance();
    /// Whole milliseconds since 1970 in upper-case hexadecimal, as the backend's service makes them.
    static std::string ToRevision(DateTime time);

    SimulatedCloudServer();

    /// None: the repository belongs to no account.
    std::optional<std::string> tarvoTag() const override { return std::nullopt; }

    RoutineHandle ListItemsAsync(std::optional<std::string> forTarvoTag,
                                 CloudServerRequestCompleteHandler<CloudServerResult> completeHandler) override;
    Shared<CloudServerResult> ListItems(const std::optional<std::string>& forTarvoTag) override;
    RoutineHandle UpdateItemsAsync(std::optional<std::string> forTarvoTag, CloudItems items,
                                   CloudServerRequestCompleteHandler<CloudServerResult> completeHandler) override;
    Shared<CloudServerResult> UpdateItems(const std::optional<std::string>& forTarvoTag,
                                          const CloudItems& items) override;
    RoutineHandle CommitItemsAsync(std::optional<std::string> forTarvoTag, CloudItems items,
                                   CloudServerRequestCompleteHandler<CloudServerCommitResult> completeHandler) override;
    Shared<CloudServerCommitResult> CommitItems(const std::optional<std::string>& forTarvoTag,
                                                const CloudItems& items) override;

    // For development tools.
    void Reload();
    Shared<Item> GetItem(const std::string& name) const;
    std::vector<Shared<Item>> GetItems() const;
    void SetItemLastModified(const std::string& name, DateTime time);
    void SetItemRevision(const std::string& name, const std::string& revision);
    void SetItemSourceDescription(const std::string& name, const std::string& text);
    void SetItemSourceInstallationId(const std::string& name, const std::string& text);
    void SetItemDataVersion(const std::string& name, std::int32_t version);
    /// As if another device committed the item unchanged.
    void SimulateNewRevision(const std::string& name);
    /// As if another device committed these bytes.
    void SimulateNewRevision(const std::string& name, ByteView bytes,
                             const std::optional<std::string>& sourceDescription,
                             const std::optional<std::string>& sourceInstallationId, std::int32_t dataVersion,
                             const std::optional<CloudUserDataMap>& userData);
    void DeleteServerDebug();

    float simulatedLatency = 0;  ///< Seconds before each answer. Blocking calls hold the main thread that long.
    bool simulateError = false;  ///< Every operation fails.

private:
    Shared<CloudServerResult> List() const;
    Shared<CloudServerResult> Update(const CloudItems& items) const;
    Shared<CloudServerCommitResult> Commit(const CloudItems& items);
    CloudItems StatusList() const;
    void Store(const Shared<Item>& item);
    void WriteMetadata(const Item& item) const;
    /// Replaces the item with one whose metadata `change` altered. False for a name it does not hold.
    bool Change(const std::string& name, const char* operation, const std::function<void(Metadata&)>& change);
    void Wait() const;
    Routine Answer(float latency, Delegate<void()> answer);

    Shared<IDirectory> _localDir;
    Shared<IDirectory> _metadataDir;
    OrderedMap<std::string, Shared<Item>> _items;
    Shared<TarvoSerializer> _jsonSerializer;
};

}  // namespace zemlin
