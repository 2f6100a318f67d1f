#pragma once

#include <optional>

#include "storage/streams/CharacterReader.h"
#include "storage/streams/Stream.h"
#include "storage/streams/TextEncoding.h"

namespace zemlin {

/// Decodes a stream one character at a time, and takes no byte that the character doesn't need. So after a JSON value
/// has been read, the stream stands right behind it. Bytes that are not valid give U+FFFD.
class UnbufferedStreamReader final : public CharacterReader {
public:
    explicit UnbufferedStreamReader(Stream& stream, TextEncoding encoding = TextEncoding::Utf8)
        : _stream(stream), _encoding(encoding) {}

    int Read() override;
    /// A stream that can seek stays where it is.
    int Peek() override;

    /// Closes the stream.
    void Dispose() { _stream.Dispose(); }

private:
    int Decode();
    int DecodeUtf8();
    int DecodeUtf16();
    int NextUnit();
    void PutBack(int unit);
    int UnitSize() const { return _encoding == TextEncoding::Utf16 ? 2 : 1; }

    Stream& _stream;
    TextEncoding _encoding;
    // Only for streams that can't step back.
    std::optional<int> _peekedCharacter;
    std::optional<int> _unitPutBack;
};

}  // namespace zemlin
