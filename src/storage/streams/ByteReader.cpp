/*
 * Decodes records from a stream and checks each declared length before using it. ReadText takes
 * its count from ReadTextLength and its bytes from ReadBytes, while Fill, beneath Read, accepts no
 * partial value.
 */
#include "storage/streams/ByteReader.h"

#include <limits>

#include "engine/runtime/Errors.h"
#include "storage/streams/ByteWriter.h"
#include "storage/streams/StreamExtensions.h"

namespace zemlin {

Bytes ByteReader::ReadBytes(int count) {
    if (count < 0) {
        throw IoError("The data declares a negative length.");
    }
    // The buffer grows only as data arrives, and may come back short, hence the check below.
    Bytes bytes = ReadUpTo(_stream, count);
    if (std::ssize(bytes) < count) {
        throw EndOfStreamError("The data is shorter than it declares.");
    }
    return bytes;
}

std::string ByteReader::ReadText() {
    return std::string(AsText(ReadBytes(ReadTextLength())));
}

void ByteReader::Fill(void* value, std::size_t size) {
    ReadFully(_stream, {static_cast<std::uint8_t*>(value), size});
}

int ByteReader::ReadTextLength() {
    std::int64_t length = 0;
    // Takes at most five bytes, with shifts from 0 to 28. The bytes 0xAC 0x02 give 44 + (2 << 7) =
    // 300. The sum has 64 bits because the fifth byte can carry it past an int.
    for (int shift = 0; shift < std::numeric_limits<int>::digits; shift += ByteWriter::LENGTH_BITS_PER_BYTE) {
        const auto byte = Read<std::uint8_t>();
        length |= std::int64_t{byte & ~ByteWriter::LENGTH_CONTINUES} << shift;
        if (length > std::numeric_limits<int>::max()) {
            break;
        }
        if (!(byte & ByteWriter::LENGTH_CONTINUES)) {
            return static_cast<int>(length);
        }
    }
    throw IoError("The data declares a text of an impossible length.");
}

}  // namespace zemlin
