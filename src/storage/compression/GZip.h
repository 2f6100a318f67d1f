#pragma once

#include "engine/platform/codecs/Deflate.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class GZip {
public:
    static Bytes CompressBytes(ByteView bytes) { return Deflate(bytes, DeflateFormat::Gzip); }
    /// Throws `IoError` for damaged data.
    static Bytes DecompressBytes(ByteView bytes) { return Inflate(bytes, DeflateFormat::Gzip); }
};

}  // namespace zemlin
