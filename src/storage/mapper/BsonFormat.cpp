#include "storage/mapper/BsonFormat.h"

#include "engine/runtime/Errors.h"

namespace zemlin::bson {

namespace {

/// Reverses each of the first three groups. Doing it twice restores the order.
Guid::Octets Mixed(ByteView bytes) {
    constexpr Guid::Octets ORDER = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    Guid::Octets mixed;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        mixed[i] = bytes[ORDER[i]];
    }
    return mixed;
}

}  // namespace

Guid::Octets StoredBytesOf(const Guid& guid) {
    return Mixed(guid.ToOctets());
}

Guid GuidFromStored(ByteView bytes) {
    if (bytes.size() != sizeof(Guid::Octets)) {
        throw ArgumentError("A GUID has 16 bytes.", "bytes");
    }
    return Guid(Mixed(bytes));
}

}  // namespace zemlin::bson
