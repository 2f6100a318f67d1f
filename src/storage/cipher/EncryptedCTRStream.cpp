/*
 * Puts a counter-mode cipher between the caller and a wrapped stream. Both factories settle the 32
 * header bytes before they build the object, since the constructor takes its counter block and key
 * from them. From then on the wrapped stream and the keystream must advance together, byte for
 * byte.
 */
#include "storage/cipher/EncryptedCTRStream.h"

#include <utility>

#include "storage/streams/StreamExtensions.h"

namespace zemlin {

std::unique_ptr<EncryptedCTRStream> EncryptedCTRStream::WriteStream(std::unique_ptr<Stream> stream) {
    Bytes header(HeaderSize);
    if (stream->Length() >= HeaderSize) {
        ReadFully(*stream, header);
        stream->Seek(0, Origin::End);
    } else {
        header = SecureRandomBytes(HeaderSize);
        stream->Write(header);
    }
    std::unique_ptr<EncryptedCTRStream> cipher(new EncryptedCTRStream(std::move(stream), header, /*isWriting=*/true));
    // The keystream must resume where the data ends: a file of 100 bytes gives position 68, which
    // is byte 4 of block 4, counted from 0.
    cipher->_transform.Seek(cipher->Position());
    return cipher;
}

std::unique_ptr<EncryptedCTRStream> EncryptedCTRStream::ReadStream(std::unique_ptr<Stream> stream) {
    Bytes header = ReadUpTo(*stream, HeaderSize);
    // Padding lets the constructor split a short header; the stream is at its end by then, so
    // reads give nothing.
    header.resize(HeaderSize);
    return std::unique_ptr<EncryptedCTRStream>(new EncryptedCTRStream(std::move(stream), header, /*isWriting=*/false));
}

EncryptedCTRStream::EncryptedCTRStream(std::unique_ptr<Stream> stream, ByteView header, bool isWriting)
    : _stream(std::move(stream)),
      _transform(header.last(KeySize), MakeShared<Bytes>(header.begin(), header.end() - KeySize)),
      _isWriting(isWriting) {}

std::size_t EncryptedCTRStream::Read(std::span<std::uint8_t> buffer) {
    if (_isWriting) {
        return Stream::Read(buffer);
    }
    return _transform.TransformBlock(buffer.first(Wrapped().Read(buffer)), buffer);
}

void EncryptedCTRStream::Write(ByteView bytes) {
    if (!_isWriting) {
        return Stream::Write(bytes);
    }
    Wrapped().Write(_transform.TransformFinalBlock(bytes));
}

void EncryptedCTRStream::Dispose() {
    // Emptying the member first makes a second call, such as the destructor's, do nothing.
    if (const std::unique_ptr<Stream> stream = std::exchange(_stream, nullptr)) {
        stream->Dispose();
    }
}

Stream& EncryptedCTRStream::Wrapped() const {
    if (!_stream) {
        ThrowDisposed();
    }
    return *_stream;
}

}  // namespace zemlin
