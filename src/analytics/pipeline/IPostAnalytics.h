#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Bytes.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// How the upload of one chunk ended.
ENGINE_ENUM(ProcessAnalyticsEventsResponse, None = 0, RequestError = 1, BackendUnavailable = 2, AcceptedByServer = 3,
            RejectedByServer = 4);

/// The answer to one request for a chunk. The log's worker fills it and sets `IsReady` last; the main thread reads
/// the rest only after it has seen `IsReady`.
struct AsyncRes {
    std::atomic<bool> IsReady = false;
    std::int32_t ChunkLength = 0;     ///< Bytes before compression.
    std::string UncompressedMD5Hash;  ///< Base64.
    std::optional<Bytes> Result;      ///< Compressed; none when the log had nothing to send.
};

/// Where chunks of events are uploaded.
class IPostAnalytics {
public:
    virtual ~IPostAnalytics() = default;

    virtual const std::string& BaseURL() const = 0;
    virtual void SetBaseURL(std::string url) = 0;
    /// Calls `onFinished` exactly once, on the main thread, when the upload has ended.
    virtual void PostAnalyticsEvents(Bytes analyticsJsonBytes, std::int32_t uncompressedLength,
                                     const std::string& uncompressedMD5Hash,
                                     Callback<ProcessAnalyticsEventsResponse> onFinished) = 0;
};

/// Whatever steps the pipeline's routines once a frame.
class ICoroutineHandler {
public:
    virtual ~ICoroutineHandler() = default;
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
};

}  // namespace zemlin
