#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "analytics/pipeline/IPostAnalytics.h"
#include "engine/platform/Threads.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class EncryptedCTRStream;

/// Keeps the posted events on the device until they are uploaded.
///
/// Events are appended to an enciphered buffer file as one growing JSON array; past a size threshold the buffer is
/// closed and renamed into the next numbered chunk, and chunk 0 is always the oldest. Each file carries its own random
/// key in its 32-byte header, so it obscures what it holds but keeps no secret. The files outlive the process: a new
/// log carries on with what an earlier one left, cutting off what a kill or a full disk left of a broken write, so that
/// every chunk is one whole JSON array. Once the chunks reach the storage limit new events are dropped until one is
/// uploaded.
///
/// Every file operation runs on the log's own worker thread. The main thread only enqueues events under the lock,
/// sets flags and polls the answer to a chunk request, so none of it waits for the disk.
class PersistentAnalyticsEventLog : public Object {
public:
    static constexpr const char* LogFilePrefix = "Quex_Analytics";
    static constexpr const char* WriteFilename = "Quex_Analytics_Buffer.log";
    static constexpr const char* ChunkFilenameFormat = "Quex_Analytics_Chunk_{0}.log";
    static constexpr std::size_t DefaultQueueSize = 16;
    static constexpr std::uint8_t LogBegin = '[';
    static constexpr std::uint8_t LogSeperator = ',';
    static constexpr std::uint8_t LogEnd = ']';
    static constexpr std::int32_t BYTES_PER_KB = 1024;

    PersistentAnalyticsEventLog(const std::string& storagePath, std::int32_t chunkSizeThresholdKB,
                                std::int32_t storageLimitKB);
    ~PersistentAnalyticsEventLog() override;

    /// Queues one event's JSON. An event longer than a chunk is refused with an error; while full, events are dropped.
    void Append(const std::string& eventData);
    /// Answers at once; the worker fills the answer with the oldest chunk, or with nothing if there is none. Throws
    /// `InvalidOperationError` while an earlier request is unanswered.
    Shared<AsyncRes> GetNextChunkForServerAsync();
    /// Deletes the oldest chunk, on the worker.
    void ConsumeChunk();
    /// Deletes everything stored. Only while no worker runs.
    void Wipe();
    /// Stored events can't be rewritten: throws `InvalidOperationError` while the log holds any.
    void Replace(const std::string& current, const std::string& replacement);
    /// Stops the worker, waiting for it, and closes the buffer, which stays on disk as it is.
    void Shutdown();

    bool HasData() const { return _hasData; }
    void SetHasData(bool value) { _hasData = value; }
    bool HasWorkerThread() const { return _workerThread.IsRunning(); }
    bool IsWorking() const { return _isWorking; }
    const std::string& LogWriteFilePath() const { return _writeFilePath; }
    std::string GetChunkFilename(int index) const;

private:
    friend struct PersistentAnalyticsEventLogWorkerProbe;  // Tests play the worker's steps in an order of their choice.

    void UpdateChunkSizes();
    void CloseWriteStream();
    /// Opens the buffer, cutting off what a broken write left at its end; false when the storage is full.
    bool GetWriteStream();
    /// Writes the event with its separator in one piece.
    void WriteEvent(ByteView event);
    /// Writes all of the piece or, failing, none of it.
    void WriteToBuffer(ByteView piece);
    void CloseBufferAsChunk();
    /// Shortens the buffer file to that much plain text.
    void CutTornTail(std::int64_t plainLength) const;
    Bytes ReadChunk() const;
    void DropOldestChunk();
    static std::string GetMD5Hash(ByteView bytes);

    void StartWorkerThreadIfNeeded();
    void WakeWorkerThread();
    void WorkerThreadLoop();
    void StopWorkerThread();
    /// Deletes the oldest chunk if an upload asked for that; false if none did.
    bool FinishConsume();
    /// One pass of the worker; false when it found nothing to do.
    bool WorkerPass();
    /// False if none was queued.
    bool WriteQueuedEvent();
    void AnswerChunkRequest(const Shared<AsyncRes>& request);
    void WaitForWake();

    std::string _writeFilePath;
    std::string _storagePath;
    std::int32_t _chunkSizeThresholdBytes;
    std::int64_t _storageLimitBytes;
    std::int32_t _maxChunkCount;

    std::mutex _lock;  ///< Guards `_events` and the setting of `HasData` that goes with it.
    std::deque<Bytes> _events;
    std::unique_ptr<EncryptedCTRStream> _writeStream;  ///< The worker's; the main thread only after joining it.

    // The wake event: one signal releases one wait, and a signal given while the worker is busy is kept for it.
    std::mutex _wakeLock;
    std::condition_variable _wake;
    bool _wakeSignalled = false;

    std::atomic<std::int32_t> _chunkCount = 0;
    std::atomic<bool> _full = false;
    std::atomic<bool> _workerThreadRunning = false;
    std::atomic<bool> _isWorking = false;
    std::atomic<bool> _consumeChunk = false;
    std::atomic<bool> _hasData = false;
    std::atomic<std::int64_t> _chunkSizes = 0;
    Shared<AsyncRes> _getChunkAsyncRes;  ///< Set on the main thread, taken by the worker, both under `_lock`.
    ThreadHandle _workerThread;
};

}  // namespace zemlin
