#pragma once

#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

// Each of these appends to `output`. `ConversionHelper::ToTree` makes the tree for a record. A write that fails leaves
// part of a document behind.

namespace zemlin {

bool CanBeBsonObject(const Value& object);

/// Throws `NotSupportedError` for anything but a map, and `ArgumentError` for a key that holds U+0000.
void WriteBsonObject(Bytes& output, const Value& object);
void WriteBsonArray(Bytes& output, const ValueList& sequence);
void WriteBsonProperty(Bytes& output, std::string_view name, const Value& value);

void WriteBsonBinaryData(Bytes& output, std::uint8_t subtype, ByteView bytes);
void WriteBsonCString(Bytes& output, std::string_view text);
void WriteBsonString(Bytes& output, std::string_view text);
/// The least and the greatest date mean "never" and "for ever", and are the same in every time zone.
void WriteBsonDateTime(Bytes& output, const DateTime& date);

}  // namespace zemlin
