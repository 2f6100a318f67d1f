/*
 * Reads arbitrary bytes as BSON, maps the resulting tree onto a record, and checks that writing is
 * stable after one round trip.
 */
#include "MappedDocument.h"
#include "Require.h"
#include "engine/runtime/Errors.h"
#include "storage/mapper/BsonBinaryReaderExtensions.h"
#include "storage/mapper/BsonBinaryWriterExtensions.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteReader.h"

using namespace zemlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Value tree;
    try {
        BufferStream stream(ByteView(data, size));
        ByteReader reader(stream);
        tree = ReadBsonObject(reader, true);
    } catch (const Error&) {
        return 0;
    }
    // Nothing is caught from here on, so an error thrown while mapping, writing or rereading ends
    // the run as a finding.
    MappedDocument::ReadFrom(tree);

    // Once written, a document no longer changes by being read and written again.
    Bytes first;
    Bytes second;
    WriteBsonObject(first, tree);
    WriteBsonObject(second, ReadBsonObject(first, true));
    Require(first == second);
    return 0;
}
