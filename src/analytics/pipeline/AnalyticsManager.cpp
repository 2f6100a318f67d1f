/*
 * Posted events go straight to the event log, and a flush drains that log as a chain of steps on
 * the main thread. RequestChunk asks for a chunk, WaitForChunk polls for it once a frame, OnChunk
 * hands it to the endpoint, and OnResponse deletes it, retries or asks for the next. While
 * _inFlush is set, Flush starts no second chain. Without a valid user id a flush is only noted,
 * and AdoptUserID starts it.
 */
#include "analytics/pipeline/AnalyticsManager.h"

#include "analytics/pipeline/PersistentAnalyticsEventLog.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/runtime/time/WallClock.h"
#include "storage/logging/Log.h"

namespace zemlin {
namespace {

constexpr std::int64_t TICK_WRAP = std::int64_t{1} << 32;

constexpr double MS_PER_SECOND = 1000;

/// The platform's millisecond counter, which wraps after some 49 days. It is read from the clock that every other
/// one derives from, so that event times and absences agree with the game's own clocks also where those are stepped.
std::uint32_t ReadDeviceTicks() {
    // The step through 64 bits makes the wrap well defined: 4294967301 ms becomes 5, while C++
    // leaves a direct conversion of so large a double to 32 bits undefined.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(RealClock::Seconds() * MS_PER_SECOND));
}

// The counter's state; read on the main thread only.
std::int64_t tickOffset = 0;
std::int64_t lastTick = -1;

}  // namespace

AnalyticsManager::AnalyticsManager(Shared<IPostAnalytics> endpoint, Shared<PersistentAnalyticsEventLog> eventLog,
                                   ICoroutineHandler& host)
    : _eventLog(std::move(eventLog)), _coroutineHost(host), _endpoint(std::move(endpoint)) {
    _deviceStartupTime = WallClock::Utc() - Duration::Milliseconds(static_cast<double>(GetMsTicksSinceDeviceStartup()));
    AnalyticsEvent::GetDeviceStartupTime = {this, &AnalyticsManager::GetDeviceStartupTime};
    AnalyticsEvent::GetUserID = {this, &AnalyticsManager::GetUserID};
    AnalyticsEvent::GetGameVersion = {this, &AnalyticsManager::GetGameVersion};
}

std::int64_t AnalyticsManager::GetMsTicksSinceDeviceStartup() {
    const std::int64_t reading = ReadDeviceTicks();
    // A reading below the last one counts as a wrap: after 4294967290, a reading of 4 adds
    // 4294967296 and gives 4294967300, 10 ms later. The first call can't take this branch, as
    // lastTick starts at -1.
    if (reading < lastTick) {
        tickOffset += TICK_WRAP;
    }
    lastTick = reading;
    return reading + tickOffset;
}

void AnalyticsManager::SetUserID(const std::string& id) {
    if (id != _userID) {
        AdoptUserID(id);
    }
}

void AnalyticsManager::ChangeUserID(const std::string& id) {
    if (id == _userID) {
        return;
    }
    // This throws while the log holds events, so it comes before the new id is adopted: the old
    // one then stays in use.
    _eventLog->Replace(_userID, id);
    AdoptUserID(id);
}

void AnalyticsManager::AdoptUserID(const std::string& id) {
    _userID = id;
    _validUser = true;
    if (std::exchange(_flushDelayed, false) && !_inFlush) {
        StartFlush();
    }
}

void AnalyticsManager::PostEvent(const std::string& eventJson) {
    _eventLog->Append(eventJson);
    OnEventPosted.Raise(eventJson);
}

void AnalyticsManager::Flush() {
    if (!_validUser) {
        _flushDelayed = true;
        return;
    }
    if (!_inFlush) {
        StartFlush();
    }
}

void AnalyticsManager::StartFlush() {
    _retryOnTimeoutOr5xxError = true;
    RequestChunk();
}

void AnalyticsManager::RequestChunk() {
    if (!_endpoint) {
        Log::Analytics().LogErrorFormat("AnalyticsManager: Tried to Flush, but Endpoint == null");
        return;
    }
    _inFlush = true;
    _coroutineHost.StartCoroutine(WaitForChunk(_eventLog->GetNextChunkForServerAsync()));
}

Routine AnalyticsManager::WaitForChunk(Shared<AsyncRes> chunk) {
    while (!chunk->IsReady.load(std::memory_order_acquire)) {
        co_await NextFrame();
    }
    OnChunk(chunk);
}

void AnalyticsManager::OnChunk(const Shared<AsyncRes>& chunk) {
    if (!chunk->Result || chunk->Result->size() <= EMPTY_CHUNK_BYTES) {
        _inFlush = false;
        return;
    }
    OnSendEventsChunkToServerStarted.Raise();
    // The bytes are moved out, so a retry doesn't reuse them but asks the log for the same chunk
    // again.
    _endpoint->PostAnalyticsEvents(std::move(*chunk->Result), chunk->ChunkLength, chunk->UncompressedMD5Hash,
                                   {this, &AnalyticsManager::OnResponse});
}

void AnalyticsManager::OnResponse(ProcessAnalyticsEventsResponse response) {
    using enum ProcessAnalyticsEventsResponse;
    _lastFlushServerResponse = response;
    const bool answered = response == AcceptedByServer || response == RejectedByServer;
    if (answered) {
        // This only marks the chunk and wakes the worker. The next request may arrive before the
        // deletion, but the worker deletes first when it answers; if nothing is left then, the
        // answer has no Result and OnChunk ends the flush.
        _eventLog->ConsumeChunk();
    }
    OnSendEventsChunkToServerFinished.Raise(response);
    if (response == BackendUnavailable && std::exchange(_retryOnTimeoutOr5xxError, false)) {
        RequestChunk();
        return;
    }
    if (answered) {
        _retryOnTimeoutOr5xxError = true;
        if (_eventLog->HasData()) {
            RequestChunk();
            return;
        }
    }
    _inFlush = false;
}

void AnalyticsManager::Shutdown() {
    // Blocks until a running worker has gone through its queued events and any deletion still
    // marked.
    _eventLog->Shutdown();
}

}  // namespace zemlin
