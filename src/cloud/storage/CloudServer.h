#pragma once

#include <vector>

#include "cloud/storage/CloudItem.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Routine.h"

// What the working copy needs of a cloud storage server, whether the backend's service or the simulated one.

namespace zemlin {

/// The outcome of one server operation.
ENGINE_ENUM(CloudSaveStatus, OK = 0, OutOfDate = 1, Error = 2);

using CloudItems = std::vector<Shared<ICloudItem>>;

/// What a commit sent of one item. All zero for an item without bytes.
struct CloudServerCommitInfo {
    std::int32_t crc32 = 0;           ///< Of the uncompressed bytes.
    std::int32_t size = 0;            ///< Uncompressed bytes.
    std::int32_t compressedSize = 0;  ///< Bytes actually sent; equal to `size` when they went raw.
};

struct CloudServerResult {
    CloudSaveStatus status = CloudSaveStatus::Error;
    std::optional<CloudItems> items;          ///< None when the operation failed or the server sent no list.
    std::optional<std::string> errorMessage;  ///< Set when an asynchronous operation failed.
};

struct CloudServerCommitResult : CloudServerResult {
    /// One entry for each item sent; none in a failure.
    std::optional<OrderedMap<std::string, CloudServerCommitInfo>> commitInfo;
};

template <class Result>
using CloudServerRequestCompleteHandler = Callback<Shared<Result>>;

/// Every failure that the cloud client finds itself. Its texts are fixed and in English.
class CloudException : public engine::Error {
public:
    explicit CloudException(const std::string& message, std::exception_ptr inner = nullptr) : Error(message, inner) {}
};

/// A cloud storage server. The asynchronous forms call their handler exactly once, with a result, and report every
/// failure as `CloudSaveStatus::Error`; the blocking forms throw `CloudException`. `forTarvoTag` is the account the
/// caller believes it works for; none skips that check. Main thread only.
class ICloudServer : public Object {
public:
    /// The account it speaks for; none when it belongs to no account.
    virtual std::optional<std::string> tarvoTag() const = 0;

    /// Metadata only.
    virtual RoutineHandle ListItemsAsync(std::optional<std::string> forTarvoTag,
                                         CloudServerRequestCompleteHandler<CloudServerResult> completeHandler) = 0;
    virtual Shared<CloudServerResult> ListItems(const std::optional<std::string>& forTarvoTag) = 0;
    /// Answers, with their bytes, the server's items whose revision differs from those given.
    virtual RoutineHandle UpdateItemsAsync(std::optional<std::string> forTarvoTag, CloudItems items,
                                           CloudServerRequestCompleteHandler<CloudServerResult> completeHandler) = 0;
    virtual Shared<CloudServerResult> UpdateItems(const std::optional<std::string>& forTarvoTag,
                                                  const CloudItems& items) = 0;
    /// The result's items are the server's after the commit.
    virtual RoutineHandle CommitItemsAsync(
        std::optional<std::string> forTarvoTag, CloudItems items,
        CloudServerRequestCompleteHandler<CloudServerCommitResult> completeHandler) = 0;
    virtual Shared<CloudServerCommitResult> CommitItems(const std::optional<std::string>& forTarvoTag,
                                                        const CloudItems& items) = 0;
};

}  // namespace zemlin
