#pragma once

#include <bit>
#include <cstdint>

#include "engine/runtime/Bytes.h"
#include "engine/runtime/Guid.h"
#include "foundation/UsingEngine.h"

// BSON 1.1, but for three forms that stored documents depend on: an unsigned integer where the standard has its
// timestamp, a decimal layout of our own, and GUIDs in mixed byte order.

namespace zemlin::bson {

enum class Element : std::uint8_t {
    Double = 0x01,
    String = 0x02,
    Document = 0x03,
    Array = 0x04,
    Binary = 0x05,
    Undefined = 0x06,
    ObjectId = 0x07,
    Boolean = 0x08,
    Date = 0x09,
    Null = 0x0A,
    Pattern = 0x0B,
    Code = 0x0D,
    Symbol = 0x0E,
    Int32 = 0x10,
    UInt64 = 0x11,
    Int64 = 0x12,
    Decimal = 0x13,
};

inline constexpr std::uint8_t PLAIN_BINARY = 0x00;
inline constexpr std::uint8_t GUID_BINARY = 0x04;

/// A length and a terminator.
inline constexpr int EMPTY_DOCUMENT_SIZE = 5;

// A decimal is its three coefficient words, then one that holds these two.
inline constexpr int DECIMAL_SCALE_SHIFT = 16;
inline constexpr std::uint32_t DECIMAL_SIGN = 1u << 31;

Guid::Octets StoredBytesOf(const Guid& guid);
/// Throws `ArgumentError` unless there are 16 bytes.
Guid GuidFromStored(ByteView bytes);

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

}  // namespace zemlin::bson
