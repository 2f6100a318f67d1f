#pragma once

#include <functional>

#include "engine/runtime/Errors.h"
#include "storage/streams/Stream.h"

// The frame around every checksummed file. The salt is not stored, so only who knows it can verify the file.
//
// | bytes | content |
// |---|---|
// | 4 | the length of the checksum, always 20 |
// | 20 | SHA-1 of the salt followed by the payload |
// | 4 | the length of the payload |
// | n | the payload |

namespace zemlin {

struct InvalidTamperProofDataException : IoError {
    using IoError::IoError;
};

using WriteDataFunc = std::function<void(Stream& payload)>;

/// Runs before the checksum has been verified. So it may only fill a local variable of its caller, which the exception
/// for a damaged frame then discards.
using ReadDataFunc = std::function<void(Stream& payload)>;

/// Writes one frame at the stream's position. If the callback throws, part of a frame stays behind.
void WriteTamperProofData(Stream& output, const WriteDataFunc& writeDataFunc, ByteView salt = {});

/// Reads one frame and verifies all of it, however much the callback read.
void ReadTamperProofData(Stream& input, const ReadDataFunc& readDataFunc, ByteView salt = {});

}  // namespace zemlin
