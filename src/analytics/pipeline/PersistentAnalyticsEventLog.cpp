#include "analytics/pipeline/PersistentAnalyticsEventLog.h"

#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/codecs/Digest.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Format.h"
#include "storage/cipher/EncryptedCTRStream.h"
#include "storage/compression/GZip.h"
#include "storage/logging/Log.h"
#include "storage/streams/DiskStream.h"

namespace zemlin {
namespace {

/// The length in UTF-16 units, as event sizes have always been counted: a character beyond the first plane takes two.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char byte : text) {
        const auto value = static_cast<std::uint8_t>(byte);
        if ((value & 0xC0) != 0x80) {
            units += value >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

std::int64_t SizeOrZero(const std::string& path) {
    return Files::Exists(path) ? Files::Size(path) : 0;
}

/// The plain text of an enciphered log file; empty for one without a whole header.
Bytes ReadPlainText(const std::string& path) {
    std::unique_ptr<EncryptedCTRStream> reader =
        EncryptedCTRStream::ReadStream(std::make_unique<DiskStream>(path, FileOpening::Read));
    Bytes plain;
    std::uint8_t block[16 * 1024];
    for (std::size_t read = reader->Read(block); read > 0; read = reader->Read(block)) {
        plain.insert(plain.end(), block, block + read);
    }
    return plain;
}

/// How much of a buffer's text is sound: its opening bracket and the events up to the last one written whole. A write
/// that a kill, a loss of power or a full disk broke off leaves part of an event behind, or a separator with no event
/// after it; a kill while the buffer became a chunk leaves its closing bracket. Events are JSON objects, arrays or
/// texts.
std::size_t SoundLength(ByteView text) {
    if (text.empty() || text[0] != PersistentAnalyticsEventLog::LogBegin) {
        return 0;
    }
    std::size_t sound = 1;
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    bool awaitingEvent = true;
    for (std::size_t at = 1; at < text.size(); ++at) {
        const char byte = static_cast<char>(text[at]);
        if (inText) {
            if (escaped) {
                escaped = false;
            } else if (byte == '\\') {
                escaped = true;
            } else if (byte == '"') {
                inText = false;
            }
        } else if (depth == 0 && !awaitingEvent) {
            if (byte != PersistentAnalyticsEventLog::LogSeperator) {
                break;
            }
            awaitingEvent = true;
            continue;
        } else if (depth == 0 && byte != '{' && byte != '[' && byte != '"') {
            break;
        } else if (byte == '"') {
            inText = true;
        } else if (byte == '{' || byte == '[') {
            ++depth;
        } else if (byte == '}' || byte == ']') {
            --depth;
        }
        awaitingEvent = false;
        if (depth == 0 && !inText) {
            sound = at + 1;
        }
    }
    return sound;
}

}  // namespace

PersistentAnalyticsEventLog::PersistentAnalyticsEventLog(const std::string& storagePath,
                                                         std::int32_t chunkSizeThresholdKB, std::int32_t storageLimitKB)
    : _storagePath(storagePath),
      _chunkSizeThresholdBytes(chunkSizeThresholdKB * BYTES_PER_KB),
      _storageLimitBytes(std::int64_t{storageLimitKB} * BYTES_PER_KB),
      _maxChunkCount(static_cast<std::int32_t>(_storageLimitBytes / std::max(_chunkSizeThresholdBytes, 1)) + 1) {
    Files::CreateFolder(storagePath);
    _writeFilePath = Paths::Combine(storagePath, WriteFilename);
    // Chunks of an earlier run close up their gaps, keeping their order.
    for (int index = 0; index < _maxChunkCount; ++index) {
        const std::string path = GetChunkFilename(index);
        if (!Files::Exists(path)) {
            continue;
        }
        if (index != _chunkCount) {
            Files::Move(path, GetChunkFilename(_chunkCount));
        }
        ++_chunkCount;
    }
    UpdateChunkSizes();
    _hasData = _chunkCount > 0 || Files::Exists(_writeFilePath);
}

PersistentAnalyticsEventLog::~PersistentAnalyticsEventLog() {
    Shutdown();
}

std::string PersistentAnalyticsEventLog::GetChunkFilename(int index) const {
    return Paths::Combine(_storagePath, Format(ChunkFilenameFormat, index));
}

void PersistentAnalyticsEventLog::Append(const std::string& eventData) {
    const std::size_t length = Utf16Length(eventData);
    if (length > static_cast<std::size_t>(_chunkSizeThresholdBytes)) {
        Log::Analytics().LogErrorFormat(
            "Trying to add supersized analytics event to log! Event data is {0} bytes, max chunk size {2}, "
            "content:\n{1}",
            length, eventData, _chunkSizeThresholdBytes);
        return;
    }
    if (_full) {
        return;
    }
    StartWorkerThreadIfNeeded();
    {
        const std::lock_guard guard(_lock);
        _hasData = true;
        _events.push_back(ToBytes(eventData));
    }
    WakeWorkerThread();
}

Shared<AsyncRes> PersistentAnalyticsEventLog::GetNextChunkForServerAsync() {
    Shared<AsyncRes> request = MakeShared<AsyncRes>();
    {
        const std::lock_guard guard(_lock);
        if (_getChunkAsyncRes) {
            throw InvalidOperationError(
                "Quex Analytics: Only one GetNextChunkForServerAsync request allowed at a time.");
        }
        _getChunkAsyncRes = request;
    }
    WakeWorkerThread();
    return request;
}

void PersistentAnalyticsEventLog::ConsumeChunk() {
    _consumeChunk = true;
    WakeWorkerThread();
}

void PersistentAnalyticsEventLog::Wipe() {
    for (int index = 0; index < 2 * _maxChunkCount; ++index) {
        Files::Delete(GetChunkFilename(index));
    }
    _chunkCount = 0;
    _chunkSizes = 0;
    _full = false;
    CloseWriteStream();
    Files::Delete(_writeFilePath);
    _hasData = false;
}

void PersistentAnalyticsEventLog::Replace(const std::string& /*current*/, const std::string& /*replacement*/) {
    if (_hasData) {
        throw InvalidOperationError("Replacing the user of stored analytics events is not supported.");
    }
}

void PersistentAnalyticsEventLog::Shutdown() {
    if (_workerThread.IsRunning() && _workerThreadRunning) {
        StopWorkerThread();
        _workerThread.Wait();
    }
    CloseWriteStream();
}

void PersistentAnalyticsEventLog::UpdateChunkSizes() {
    std::int64_t sizes = 0;
    for (int index = 0; index < _chunkCount; ++index) {
        sizes += SizeOrZero(GetChunkFilename(index));
    }
    _chunkSizes = sizes;
    if (sizes >= _storageLimitBytes) {
        _full = true;
    }
}

void PersistentAnalyticsEventLog::CloseWriteStream() {
    if (_writeStream) {
        _writeStream->Flush();
        _writeStream.reset();
    }
}

bool PersistentAnalyticsEventLog::GetWriteStream() {
    if (_writeStream) {
        return true;
    }
    if (_chunkCount >= _maxChunkCount) {
        _full = true;
        return false;
    }
    const bool exists = Files::Exists(_writeFilePath);
    if (exists && Files::Size(_writeFilePath) > EncryptedCTRStream::HeaderSize) {
        CutTornTail(static_cast<std::int64_t>(SoundLength(ReadPlainText(_writeFilePath))));
    }
    // A buffer that was emptied or cut inside its header starts afresh.
    _writeStream = EncryptedCTRStream::WriteStream(
        std::make_unique<DiskStream>(_writeFilePath, exists ? FileOpening::Update : FileOpening::CreateNew));
    return true;
}

void PersistentAnalyticsEventLog::WriteEvent(ByteView event) {
    const std::int64_t length = _writeStream->Length();
    Bytes piece;
    piece.reserve(event.size() + 1);
    if (length == 0) {
        piece.push_back(LogBegin);
    } else if (length > 1) {  // Beyond its opening bracket, the buffer holds an event.
        piece.push_back(LogSeperator);
    }
    piece.insert(piece.end(), event.begin(), event.end());
    WriteToBuffer(piece);
}

void PersistentAnalyticsEventLog::WriteToBuffer(ByteView piece) {
    const std::int64_t length = _writeStream->Length();
    try {
        _writeStream->Write(piece);
        _writeStream->Flush();
    } catch (...) {
        // A full disk takes part of the piece. It is cut off, so that what comes next follows whole events; the
        // cipher has moved on by all of it, so the stream starts again from the file.
        _writeStream.reset();
        CutTornTail(length);
        throw;
    }
}

void PersistentAnalyticsEventLog::CloseBufferAsChunk() {
    static constexpr std::uint8_t EMPTY_LOG[] = {LogBegin, LogEnd};
    WriteToBuffer(_writeStream->Length() == 0 ? ByteView(EMPTY_LOG) : ByteView(&LogEnd, 1));
    CloseWriteStream();
    Files::MoveOver(_writeFilePath, GetChunkFilename(_chunkCount));
    ++_chunkCount;
    UpdateChunkSizes();
}

Bytes PersistentAnalyticsEventLog::ReadChunk() const {
    return ReadPlainText(GetChunkFilename(0));
}

void PersistentAnalyticsEventLog::CutTornTail(std::int64_t plainLength) const {
    DiskStream file(_writeFilePath, FileOpening::Update);
    const std::int64_t length = EncryptedCTRStream::HeaderSize + plainLength;
    if (file.Length() > length) {
        file.SetLength(length);
    }
}

void PersistentAnalyticsEventLog::DropOldestChunk() {
    Files::Delete(GetChunkFilename(0));
    for (int index = 1; index < _chunkCount; ++index) {
        Files::Move(GetChunkFilename(index), GetChunkFilename(index - 1));
    }
    --_chunkCount;
    UpdateChunkSizes();
    if (_chunkCount == 0) {
        const std::lock_guard guard(_lock);
        _hasData = _writeStream != nullptr || !_events.empty();
    }
    _full = false;
}

std::string PersistentAnalyticsEventLog::GetMD5Hash(ByteView bytes) {
    return EncodeBase64(Digest::Of(DigestKind::Md5, bytes));
}

void PersistentAnalyticsEventLog::StartWorkerThreadIfNeeded() {
    if (_workerThread.IsRunning() && _workerThreadRunning) {
        return;
    }
    _workerThread.Wait();  // One that was told to stop may still be on its way out.
    _workerThreadRunning = true;
    _isWorking = true;
    {
        const std::lock_guard guard(_wakeLock);
        _wakeSignalled = false;
    }
    _workerThread = Threads::Start("Analytics event log", {this, &PersistentAnalyticsEventLog::WorkerThreadLoop},
                                   {this, &PersistentAnalyticsEventLog::StopWorkerThread});
}

void PersistentAnalyticsEventLog::WakeWorkerThread() {
    StartWorkerThreadIfNeeded();
    _isWorking = true;
    {
        const std::lock_guard guard(_wakeLock);
        _wakeSignalled = true;
    }
    _wake.notify_one();
}

void PersistentAnalyticsEventLog::StopWorkerThread() {
    _workerThreadRunning = false;
    {
        const std::lock_guard guard(_wakeLock);
        _wakeSignalled = true;
    }
    _wake.notify_one();
}

void PersistentAnalyticsEventLog::WorkerThreadLoop() {
    while (_workerThreadRunning) {
        bool busy = true;
        try {
            busy = WorkerPass();
        } catch (const std::exception& error) {
            Console::Exception(error);
        }
        if (!busy) {
            WaitForWake();
        }
    }
    // Events already queued when the log was stopped are written, and an upload already made is deleted, rather
    // than lost or sent twice.
    try {
        while (WriteQueuedEvent()) {
        }
        if (_consumeChunk.exchange(false) && _chunkCount > 0) {
            DropOldestChunk();
        }
    } catch (const std::exception& error) {
        Console::Exception(error);
    }
    _isWorking = false;
}

void PersistentAnalyticsEventLog::WaitForWake() {
    std::unique_lock guard(_wakeLock);
    if (!_wakeSignalled) {
        _isWorking = false;
        _wake.wait(guard, [this] { return _wakeSignalled; });
        _isWorking = true;
    }
    _wakeSignalled = false;
}

bool PersistentAnalyticsEventLog::WriteQueuedEvent() {
    std::optional<Bytes> event;
    {
        const std::lock_guard guard(_lock);
        if (_events.empty()) {
            return false;
        }
        event = std::move(_events.front());
        _events.pop_front();
    }
    if (!GetWriteStream()) {
        return true;  // Full: the event is dropped.
    }
    WriteEvent(*event);
    if (_writeStream->Length() > _chunkSizeThresholdBytes ||
        _writeStream->Length() + _chunkSizes >= _storageLimitBytes) {
        CloseBufferAsChunk();
    }
    return true;
}

bool PersistentAnalyticsEventLog::FinishConsume() {
    if (!_consumeChunk.exchange(false)) {
        return false;
    }
    if (_chunkCount > 0) {
        DropOldestChunk();
    }
    return true;
}

bool PersistentAnalyticsEventLog::WorkerPass() {
    const bool wroteEvent = WriteQueuedEvent();
    if (FinishConsume()) {
        return true;
    }
    Shared<AsyncRes> request;
    {
        const std::lock_guard guard(_lock);
        request = _getChunkAsyncRes;
        if (request && _chunkCount == 0 && _hasData && !_events.empty()) {
            return true;  // The queued events go into the chunk first.
        }
    }
    if (request) {
        AnswerChunkRequest(request);
        return true;
    }
    return wroteEvent;
}

void PersistentAnalyticsEventLog::AnswerChunkRequest(const Shared<AsyncRes>& request) {
    const auto finish = [this, &request] {
        {
            const std::lock_guard guard(_lock);
            _getChunkAsyncRes = nullptr;
        }
        request->IsReady.store(true, std::memory_order_release);
    };
    try {
        // The upload that asks for the next chunk deletes the one that it sent just before, and both can come after
        // this pass looked for a deletion: were the request served first, it would get the sent chunk once more, and
        // the deletion would then take the one after it, unsent.
        FinishConsume();
        // A chunk that was emptied or damaged past reading is dropped, so that the ones after it can still go.
        while (true) {
            if (_chunkCount == 0) {
                if (!_hasData || !GetWriteStream()) {
                    break;
                }
                CloseBufferAsChunk();
            }
            Bytes plain = ReadChunk();
            if (!plain.empty()) {
                request->ChunkLength = static_cast<std::int32_t>(plain.size());
                request->UncompressedMD5Hash = GetMD5Hash(plain);
                request->Result = GZip::CompressBytes(plain);
                break;
            }
            Log::Analytics().LogErrorFormat("An analytics chunk could not be read, and is dropped.");
            DropOldestChunk();
        }
    } catch (...) {
        // The answer must come, or the flush would wait for it forever; the chunk stays for a later one.
        request->Result.reset();
        finish();
        throw;
    }
    finish();
}

}  // namespace zemlin
