/*
 * Decompresses arbitrary bytes in two ways and checks that the last content obtained, or empty
 * content if both fail, survives being compressed and decompressed again.
 */
#include "Require.h"
#include "engine/runtime/Errors.h"
#include "storage/compression/CompressionExtensions.h"
#include "storage/compression/GZip.h"

using namespace zemlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(data, size);
    Bytes content;
    try {
        content = GZip::DecompressBytes(input);
    } catch (const IoError&) {
    }
    try {
        content = Decompress(input, "");
    } catch (const IoError&) {
    }
    Require(Decompress(Compress(content, "fuzz"), "fuzz") == content);
    return 0;
}
