/*
 * Hashes bytes on their way through to another stream. The constructor feeds the salt, `Read` or
 * `Write` adds what passes, and `FinalizeHash` must run once before `Hash`. After `Dispose` these
 * calls throw.
 */
#include "storage/integrity/SHA1Stream.h"

#include <climits>

#include "engine/runtime/Errors.h"

namespace zemlin {

SHA1Stream::SHA1Stream(Stream& stream, Mode mode, ByteView salt, int bufferSize)
    : _stream(stream), _mode(mode), _sha1(DigestKind::Sha1), _bufferSize(bufferSize) {
    if (mode != Mode::Read && mode != Mode::Write) {
        throw ArgumentError("Invalid value", "mode");
    }
    if (mode == Mode::Write && !stream.CanWrite()) {
        throw ArgumentError("Stream is not writable", "stream");
    }
    if (mode == Mode::Read && !stream.CanRead()) {
        throw ArgumentError("Stream is not readable.", "stream");
    }
    _sha1->Add(salt);
}

void SHA1Stream::FinalizeHash() {
    RequireOpen();
    if (_hash) {
        throw NotSupportedError("Hash already finalized.");
    }
    // Bytes still gathered in the buffer would otherwise be missing from the hash.
    HashPending();
    _hash = _sha1->Finish();
}

const Bytes& SHA1Stream::Hash() const {
    RequireOpen();
    if (!_hash) {
        throw NotSupportedError("Hash not finalized.");
    }
    return *_hash;
}

int SHA1Stream::HashSize() const {
    RequireOpen();
    return HASH_SIZE * CHAR_BIT;
}

std::size_t SHA1Stream::Read(std::span<std::uint8_t> buffer) {
    RequireOpen();
    if (_mode != Mode::Read) {
        return Stream::Read(buffer);
    }
    const std::size_t count = _stream.Read(buffer);
    // Only what was really read counts, which may be less than the buffer holds.
    Feed(buffer.first(count));
    return count;
}

void SHA1Stream::Write(ByteView bytes) {
    RequireOpen();
    if (_mode != Mode::Write) {
        return Stream::Write(bytes);
    }
    _stream.Write(bytes);
    // Comes after the write, so bytes whose write threw aren't hashed.
    Feed(bytes);
}

void SHA1Stream::Flush() {
    RequireOpen();
    _stream.Flush();
}

void SHA1Stream::RequireOpen() const {
    if (!_sha1) {
        ThrowDisposed();
    }
}

void SHA1Stream::Feed(ByteView bytes) {
    if (_hash) {
        return;
    }
    // Pending bytes go first to keep the order: with a buffer of 128, 100 pending and 40 new ones,
    // the 100 are hashed and the 40 gathered.
    if (_buffer.size() + bytes.size() > _bufferSize) {
        HashPending();
    }
    if (bytes.size() > _bufferSize) {
        _sha1->Add(bytes);
    } else {
        _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
    }
}

void SHA1Stream::HashPending() {
    _sha1->Add(_buffer);
    _buffer.clear();
}

}  // namespace zemlin
