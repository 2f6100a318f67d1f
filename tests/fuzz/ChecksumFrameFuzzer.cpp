#include <algorithm>

#include "Require.h"
#include "storage/files/FileUtil.h"
#include "storage/integrity/TamperProofData.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/StreamExtensions.h"

using namespace zemlin;

namespace {

/// Whatever verifies must be exactly what the writer makes of its payload.
void ReadFrame(ByteView input) {
    BufferStream stream(input);
    Bytes payload;
    ReadTamperProofData(stream, [&](Stream& inner) { payload = ReadAllBytes(inner); });

    BufferStream rewritten;
    WriteTamperProofData(rewritten, [&](Stream& inner) { inner.Write(payload); });
    Require(std::ranges::equal(rewritten.Contents(), input.first(stream.Position())));
}

/// A payload is parsed before its checksum is verified, so its reader meets anything.
void ReadDictionary(ByteView input) {
    BufferStream stream(input);
    ReadTamperProofData(stream, [](Stream& inner) {
        ByteReader reader(inner);
        FileUtil::ReadStringStringDictionary(reader);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto read : {&ReadFrame, &ReadDictionary}) {
        try {
            read({data, size});
        } catch (const IoError&) {
        }
    }
    return 0;
}
