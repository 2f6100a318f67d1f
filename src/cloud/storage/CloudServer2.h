#pragma once

#include "cloud/storage/CloudServer.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

class IBsonSerializer;
class IRequest;
class ITarvoAuth;

/// The client of the backend's cloud-save service: BSON bodies in the backend's envelope, over HTTPS, with the
/// account's token. It keeps nothing between operations. Main thread only.
class CloudServer2 final : public ICloudServer {
public:
    static constexpr const char* API_CLOUDSAVE = "api/v2/cloudsave";
    static constexpr const char* BSON_CONTENT_TYPE = "application/bson";

    /// The codes of the category "CloudSave". The client reports their texts and does not branch on them.
    struct ErrorCodes {
        static constexpr int INTERNAL_ERROR = 3000;
        static constexpr int INVALID_REQUEST = 3001;
        static constexpr int TIMEOUT = 3002;
        static constexpr int QUOTA_EXCEEDED = 3003;
    };

    // Item metadata keys. User data travels under its keys with this prefix.
    static constexpr const char* VERSION_KEY = "version";
    static constexpr const char* INSTALLATION_KEY = "installation";
    static constexpr const char* SOURCE_KEY = "source";
    static constexpr const char* ZIPPED_KEY = "zipped";
    static constexpr char USER_DATA_PREFIX = '_';
    /// Bytes that a zipped copy may inflate to: a save record is a few kilobytes, and anything near this is none.
    static constexpr std::size_t MAX_INFLATED_ITEM_SIZE = std::size_t{8} << 20;

    /// One item, in requests and responses.
    struct RequestItem {
        static void Describe(TypeBuilder<RequestItem>& type);

        std::string name;
        std::optional<DateTime> lastModified;  ///< In a commit, the base revision as a time.
        std::optional<std::int32_t> size;      ///< Never set, never read.
        OrderedMap<std::string, std::optional<std::string>> metadata;
        std::optional<Bytes> data;  ///< Gzip when the metadata says "zipped".
    };

    struct RequestObject {
        static void Describe(TypeBuilder<RequestObject>& type);

        std::vector<RequestItem> items;
    };

    struct ResponseObject {
        static void Describe(TypeBuilder<ResponseObject>& type);

        CloudSaveStatus status = CloudSaveStatus::Error;
        std::optional<std::vector<RequestItem>> items;
    };

    /// A response's item as the working copy sees it.
    class Item final : public ICloudItem {
    public:
        explicit Item(RequestItem record);

        const std::string& name() const override { return _record.name; }
        const std::optional<std::string>& revision() const override { return _revision; }
        std::optional<DateTime> lastModified() const override { return _record.lastModified; }
        bool isModified() const override { return false; }
        bool isOutOfDate() const override { return false; }
        const std::optional<std::string>& sourceDescription() const override { return _sourceDescription; }
        const std::optional<std::string>& sourceInstallationId() const override { return _sourceInstallationId; }
        std::int32_t dataVersion() const override { return _dataVersion; }
        Shared<ICloudUserData> userData() const override { return _userData; }
        /// Inflates gzip on the way when the item is zipped.
        std::unique_ptr<Stream> GetDataStream() const override;

    private:
        RequestItem _record;
        std::optional<std::string> _revision;
        std::optional<std::string> _sourceDescription;
        std::optional<std::string> _sourceInstallationId;
        std::int32_t _dataVersion = 0;
        Shared<CloudUserData> _userData = MakeShared<CloudUserData>();
        bool _zipped = false;
    };

    /// Whole milliseconds since 1970 in upper-case hexadecimal; a time before 1970 as 16 digits of two's complement.
    static std::optional<std::string> ToRevision(std::optional<DateTime> time);
    /// None for anything but plain hexadecimal that fits 64 bits.
    static std::optional<DateTime> FromRevision(const std::optional<std::string>& revision);
    /// Name and revision of each item that has a usable revision, with commas in names escaped.
    static std::string MakeReferenceList(const CloudItems& items);

    /// Throws `NullArgumentError` for a missing argument.
    CloudServer2(std::optional<WebAddress> baseUri, Shared<ITarvoAuth> tarvoAuth,
                 Shared<IBsonSerializer> bsonSerializer);

    std::optional<std::string> tarvoTag() const override;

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

    WebAddress baseUri;
    Shared<ITarvoAuth> tarvoAuth;
    Shared<IBsonSerializer> bsonSerializer;
    float timeout = 0;                             ///< Seconds; 0 or less is the web client's own.
    std::int32_t minimumSizeForCompression = 256;  ///< Bytes. Smaller items go raw: gzip would only add its header.
    int compressionLevel = 6;                      ///< zlib's, 0 to 9.

private:
    /// A request that has been built, with what a commit learnt on the way.
    struct Prepared {
        Shared<IRequest> request;
        OrderedMap<std::string, CloudServerCommitInfo> commitInfo;
    };
    enum class Operation { List, Update, Commit };

    Shared<IRequest> CreateRequest(bool post) const;
    Prepared PrepareList() const;
    Prepared PrepareUpdate(const CloudItems& items) const;
    Prepared PrepareCommit(const CloudItems& items) const;
    Prepared Prepare(Operation operation, const CloudItems& items) const;
    RequestItem MakeRequestItem(const ICloudItem& item, CloudServerCommitInfo& info) const;
    void CheckAuthenticated(const std::optional<std::string>& forTarvoTag) const;
    void CheckTag(const std::optional<std::string>& forTarvoTag) const;
    Shared<CloudServerCommitResult> ProcessResponse(const IRequest& request) const;
    Shared<CloudServerCommitResult> Blocking(Operation operation, const std::optional<std::string>& forTarvoTag,
                                             const CloudItems& items);
    Routine Perform(Operation operation, std::optional<std::string> forTarvoTag, CloudItems items,
                    Callback<Shared<CloudServerCommitResult>> completeHandler);
};

}  // namespace zemlin
