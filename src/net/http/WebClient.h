#pragma once

#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/scene/Routine.h"
#include "net/http/HTTPFactory.h"
#include "net/http/request/IRequest.h"

namespace zemlin {

/// One outcome that a simulated exchange may have.
struct SimulatedRequestResult {
    float chance = 0;   ///< A weight among the others.
    float latency = 0;  ///< Seconds.
    RequestState state = RequestState::None;
    std::exception_ptr exception;
    Shared<IResponse> response;
};

using SimulatedRequestResults = Shared<std::vector<SimulatedRequestResult>>;

struct WebSendOptions {
    bool disableCache = false;
    bool useCacheOnError = false;  ///< Serve a cached copy, however stale, after a failure or an error status.

    // No sending step reads these.
    float simulatedRequestLatency = 0;
    SimulatedRequestResults simulatedRequestResults;
    int debugOutputLimit = 0;
};

/// Sends the game's requests. It gives them a time-out, logs those that fail, and keeps responses to GET on disk, going
/// by "Expires", "ETag", "Last-Modified" and "Vary". Trouble with the cache never fails a send.
///
/// `SendRequest` works on any thread, though it has the cache there only once the main thread has found `cachePath`.
/// Asynchronous sends and the simulation belong to the main thread.
class WebClient {
public:
    using SendOptions = WebSendOptions;
    /// Is told the request, and whether its response came from the cache.
    using RequestCompleteHandler = Callback<Shared<IRequest>, bool>;
    using QueryParameters = std::vector<std::pair<std::string, std::string>>;

    ENGINE_NESTED_FLAGS(ClearCacheFlags, All = 1, Expired = 2, Old = 4);

    struct CacheMetaData {
        DateTime timestamp;  ///< Of the last write.
        Headers requestHeaders;
        Headers responseHeaders;
    };

    /// What one send knows of its entry in the cache.
    struct CacheInfo {
        bool expired = true;
        std::optional<CacheMetaData> metadata;  ///< None unless the cached copy may be served.
        std::string filename;
        std::string metaFilename;
    };

    static constexpr const char* META_DATA_SUFFIX = ".metadata";
    static constexpr const char* TARVO_DEVICE_TIME_HEADER = "Tarvo-Device-Time";

    /// Seconds, for requests that have none of their own. At first 0, which is no limit.
    static float timeout();
    static void SetTimeout(float seconds);

    /// After those that it has, sorted by key.
    static WebAddress AddQueryParametersToUri(AbsoluteUri uri, QueryParameters parameters);
    static Shared<IRequest> CreateGet(AbsoluteUri uri, QueryParameters parameters = {});
    static Shared<IRequest> CreatePost(AbsoluteUri uri, QueryParameters parameters = {});
    static Shared<IRequest> CreatePut(AbsoluteUri uri, QueryParameters parameters = {});
    static Shared<IRequest> CreateDelete(AbsoluteUri uri, QueryParameters parameters = {});

    /// Blocks until the request is finished, and answers it.
    static Shared<IRequest> SendRequest(Shared<IRequest> request, SendOptions options = {});
    /// The handler may be called before this returns. If the routine is stopped, it is never called.
    static RoutineHandle SendRequestAsync(Shared<IRequest> request, RequestCompleteHandler onComplete = nullptr,
                                          SendOptions options = {});
    /// The same, not yet started.
    static Routine SendRequestRoutine(Shared<IRequest> request, RequestCompleteHandler onComplete = nullptr,
                                      SendOptions options = {});

    static Shared<IRequest> Request(Shared<IRequest> request, SendOptions options = {}) {
        return SendRequest(std::move(request), std::move(options));
    }
    static RoutineHandle RequestAsync(Shared<IRequest> request, RequestCompleteHandler onComplete = nullptr,
                                      SendOptions options = {}) {
        return SendRequestAsync(std::move(request), std::move(onComplete), std::move(options));
    }

    /// Adds the transport's headers, and brings the device's time up to date if the request carries it.
    static void PrepareRequest(IRequest& request);

    // Of the socket transport.
    static void CloseExpiredIdleConnections();
    static void CloseIdleConnectionsToHost(const std::string& host);
    static void CloseIdleConnections();

    // The cache: WebClientCache.cpp.

    /// The folder. Throws if the device has no place for it.
    static std::string cachePath();
    static void ClearCache(ClearCacheFlags flags, float olderThanSeconds = 0);

    /// None for a request that is not cached. A stale entry's validators are added to the request.
    static std::optional<CacheInfo> HandleCacheBeforeRequest(IRequest& request);
    /// Stores what can be stored, and leaves metadata in `info` only if the cached copy is to be served.
    static void HandleCacheAfterRequest(const IRequest& request, CacheInfo& info, bool useCacheOnError);
    /// With those of a 304 response.
    static void UpdateCachedHeaders(Headers& cached, const Headers& fresh);

    static CacheMetaData LoadCacheMetaData(const std::string& path);
    /// Stamps the file with the present time.
    static void SaveCacheMetaData(const std::string& path, const CacheMetaData& metadata);
    /// An empty file stands for no body.
    static std::optional<Bytes> LoadCacheContents(const std::string& path);
    static void SaveCacheContents(const std::string& path, const std::optional<Bytes>& bytes);

    // Simulated exchanges: WebClientSimulation.cpp. The sends never use them.

    struct Simulation {
        Callback<> apply;  ///< Gives the request its outcome. Null if the exchange is to be real.
        float waitTime = 0;
    };

    static inline float defaultSimulatedRequestLatency = 0;
    static inline constinit SimulatedRequestResults defaultSimulatedRequestResults;

    static void ApplyDefaultSimulationParameters(SendOptions& options);
    static float GetSimulatedRequestResponseChanceTotal(const SimulatedRequestResults& results);
    static std::optional<SimulatedRequestResult> GetRandomSimulatedRequestResult(
        const SimulatedRequestResults& results);
    static Simulation DoSimulation(Shared<IRequest> request, float latency, const SimulatedRequestResults& results);

private:
    static constexpr const char* LOG_PREFIX = "[WebClient] ";

    // Each answers whether the request got the cached copy.
    static bool ServeFreshCopy(IRequest& request, std::optional<CacheInfo>& cache);
    static bool ConcludeWithCache(IRequest& request, std::optional<CacheInfo>& cache, bool useCacheOnError);
    static bool ServeCachedCopy(IRequest& request, CacheInfo& cache);

    static void LogCacheError(const std::string& lead, const std::exception& error);
    static void LogIfFailed(const std::string& sender, const IRequest& request);
};

}  // namespace zemlin
