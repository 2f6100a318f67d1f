#pragma once

#include "engine/runtime/Bytes.h"

namespace engine {

enum class DeflateFormat {
    Raw,   ///< RFC 1951.
    Gzip,  ///< RFC 1952, one member.
};

/// Far above anything real. Without a bound, a small hostile reply could inflate until memory runs out.
inline constexpr std::size_t MAX_INFLATED_SIZE = std::size_t{256} << 20;

/// zlib's default level.
inline constexpr int DEFAULT_DEFLATE_LEVEL = 6;

/// At a zlib level from 0 (stored) to 9 (smallest); anything else is the default.
Bytes Deflate(ByteView bytes, DeflateFormat format, int level = DEFAULT_DEFLATE_LEVEL);

/// Throws `IoError` for data that is damaged, cut short, or larger than `MAX_INFLATED_SIZE` once inflated.
Bytes Inflate(ByteView compressed, DeflateFormat format);

/// The first `size` bytes, or all there are if they are fewer. Memory grows with what comes out, not with `size`.
Bytes InflateUpTo(ByteView compressed, DeflateFormat format, std::size_t size);

}  // namespace engine
