#pragma once

#include <cstdint>
#include <string>

#include "analytics/pipeline/AnalyticsEvent.h"
#include "analytics/pipeline/IPostAnalytics.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "storage/json/JsonApi.h"

namespace zemlin {

class PersistentAnalyticsEventLog;

/// The heart of the game's own analytics: turns each posted event into one JSON text for the event log, and on a
/// flush moves the stored events to the upload, chunk by chunk.
///
/// A flush sends every stored chunk in turn. A server error is retried once at once; after a second one, or after a
/// request that never reached the server, the chunk stays for a later flush. A chunk that the server takes, or turns
/// away, is deleted. Events carry the default user id until one is set, and a flush asked for before then waits for
/// it. Main thread only; the event log does its file work on a thread of its own.
class AnalyticsManager : public Object {
public:
    static constexpr const char* DefaultUserID = "00000000-0000-f000-0000-000000000000";
    /// Chunks no longer than this hold no event: "[]" or nothing.
    static constexpr std::size_t EMPTY_CHUNK_BYTES = 2;

    AnalyticsManager(Shared<IPostAnalytics> endpoint, Shared<PersistentAnalyticsEventLog> eventLog,
                     ICoroutineHandler& host);

    /// Milliseconds since the device started; never decreasing, also when the platform's 32-bit counter wraps.
    static std::int64_t GetMsTicksSinceDeviceStartup();

    DateTime GetDeviceStartupTime() const { return _deviceStartupTime; }
    std::string GetUserID() const { return _userID; }
    std::string GetGameVersion() const { return _gameVersion; }
    const std::string& GameVersion() const { return _gameVersion; }
    void SetGameVersion(std::string version) { _gameVersion = std::move(version); }
    bool HasValidUserID() const { return _validUser; }
    bool InFlush() const { return _inFlush; }
    ProcessAnalyticsEventsResponse LastFlushServerResponse() const { return _lastFlushServerResponse; }

    const Shared<IPostAnalytics>& Endpoint() const { return _endpoint; }
    void SetEndpoint(Shared<IPostAnalytics> endpoint) { _endpoint = std::move(endpoint); }

    /// Makes the id the stamp of new events.
    void SetUserID(const std::string& id);
    /// The same, but meant to rewrite the stored events too, which the log can't: only for an empty log.
    void ChangeUserID(const std::string& id);

    void PostEvent(const std::string& eventJson);
    /// Throws the mapper's `SizeLimitException` for a text over a limit that may not be cut; nothing is stored then.
    template <std::derived_from<AnalyticsEvent> T>
    void PostEvent(const T& eventData) {
        const TransferEvent<T> envelope{eventData.EventName(), eventData};
        if (std::optional<std::string> json = JsonApi::Serialize(envelope)) {
            PostEvent(*json);
        }
    }

    /// Sends everything stored.
    void Flush();
    /// Stops the event log's worker.
    void Shutdown();

    Event<const std::string&> OnEventPosted;
    Event<> OnSendEventsChunkToServerStarted;
    Event<ProcessAnalyticsEventsResponse> OnSendEventsChunkToServerFinished;

private:
    void AdoptUserID(const std::string& id);
    void StartFlush();
    void RequestChunk();
    Routine WaitForChunk(Shared<AsyncRes> chunk);
    void OnChunk(const Shared<AsyncRes>& chunk);
    void OnResponse(ProcessAnalyticsEventsResponse response);

    bool _validUser = false;
    bool _inFlush = false;
    ProcessAnalyticsEventsResponse _lastFlushServerResponse = ProcessAnalyticsEventsResponse::None;
    bool _flushDelayed = false;
    bool _retryOnTimeoutOr5xxError = false;
    DateTime _deviceStartupTime;
    std::string _userID = DefaultUserID;
    std::string _gameVersion;
    Shared<PersistentAnalyticsEventLog> _eventLog;
    ICoroutineHandler& _coroutineHost;
    Shared<IPostAnalytics> _endpoint;
};

}  // namespace zemlin
