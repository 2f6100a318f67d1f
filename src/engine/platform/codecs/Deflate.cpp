/*
 * Compresses and inflates whole buffers in memory through zlib, either as raw deflate data or in a
 * gzip wrapper. Each call sets up its own `z_stream` over the caller's bytes, and a scope guard
 * releases zlib's state on return and on throw alike. `Inflate` asks `InflateUpTo` for one byte
 * more than is allowed, so that a result that is too long can be told from one that just fits.
 */
#include "engine/platform/codecs/Deflate.h"

#include <algorithm>
#include <limits>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/ScopeExit.h"

namespace engine {
namespace {

constexpr int GZIP_WRAPPER = 16;  ///< Added to the window size, it asks zlib for a gzip header and trailer.
constexpr int DEFAULT_MEMORY_LEVEL = 8;
constexpr std::size_t FIRST_OUTPUT_SIZE = 16384;

// A negative window size tells zlib to expect no header or trailer. With `MAX_WBITS` at 15, raw
// data gets -15 and gzip 31.
int WindowBits(DeflateFormat format) {
    return format == DeflateFormat::Gzip ? MAX_WBITS + GZIP_WRAPPER : -MAX_WBITS;
}

// zlib counts its input in a `uInt`, so the size is checked before the cast could cut it. The
// stream points into `input`, which must outlive it.
z_stream StreamOver(ByteView input) {
    if (input.size() > std::numeric_limits<int>::max()) {
        throw IoError("The data is too large to be compressed or inflated in one piece.");
    }
    return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
}

}  // namespace

Bytes Deflate(ByteView bytes, DeflateFormat format, int level) {
    z_stream stream = StreamOver(bytes);
    const bool isLevel = level >= Z_NO_COMPRESSION && level <= Z_BEST_COMPRESSION;
    if (deflateInit2(&stream, isLevel ? level : DEFAULT_DEFLATE_LEVEL, Z_DEFLATED, WindowBits(format),
                     DEFAULT_MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const ScopeExit end([&] { deflateEnd(&stream); });

    // The bound holds for this stream's settings, so it is asked for after `deflateInit2`. With
    // that much room, one call with `Z_FINISH` can complete the stream.
    Bytes output(deflateBound(&stream, bytes.size()));
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw IoError("The data could not be compressed.");
    }
    output.resize(stream.total_out);
    return output;
}

Bytes Inflate(ByteView compressed, DeflateFormat format) {
    Bytes output = InflateUpTo(compressed, format, MAX_INFLATED_SIZE + 1);
    if (output.size() > MAX_INFLATED_SIZE) {
        throw IoError("The compressed data inflates to an unreasonable size.");
    }
    return output;
}

// A `size` of 0 gives an empty result without looking at the data.
Bytes InflateUpTo(ByteView compressed, DeflateFormat format, std::size_t size) {
    z_stream stream = StreamOver(compressed);
    if (inflateInit2(&stream, WindowBits(format)) != Z_OK) {
        throw std::bad_alloc();
    }
    const ScopeExit end([&] { inflateEnd(&stream); });

    Bytes output;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out < size) {
        // The buffer doubles but stops at `size`: for 20000 it is 16384 bytes, then 20000.
        // Resizing may move it, so `next_out` is worked out anew each time.
        output.resize(std::min(size, std::max(FIRST_OUTPUT_SIZE, 2 * stream.total_out)));
        stream.next_out = output.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(output.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    // `Z_OK` means that `size` was reached before the stream's end, which is no error here. Input
    // that is cut short ends in `Z_BUF_ERROR` instead.
    if (status != Z_OK && status != Z_STREAM_END) {
        throw IoError(std::string("The compressed data is damaged: ") + (stream.msg ? stream.msg : "it ends early"));
    }
    output.resize(stream.total_out);
    return output;
}

}  // namespace engine
