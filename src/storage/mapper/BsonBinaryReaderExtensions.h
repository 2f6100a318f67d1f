#pragma once

#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

// Each of these reads `input` at `position`, and moves that on. Input that ends early, or declares more than it holds,
// throws `EndOfStreamError`; a length that cannot be, or nesting without end, throws `FormatError`.

namespace zemlin {

class ByteReader;

/// Takes one document from the stream, and no byte beyond it.
Value ReadBsonObject(ByteReader& reader, bool ignoreCase);

/// Reads the document at the start of `input`, and ignores what follows it. A repeated name throws `ArgumentError`.
Value ReadBsonObject(ByteView input, bool ignoreCase);
Value ReadBsonObject(ByteView input, bool ignoreCase, std::size_t& position);
Value ReadBsonArray(ByteView input, bool ignoreCase, std::size_t& position);
ValueMap::Entry ReadBsonProperty(ByteView input, bool ignoreCase, std::size_t& position);

std::string ReadBsonString(ByteView input, std::size_t& position);
std::string ReadBsonCString(ByteView input, std::size_t& position);

}  // namespace zemlin
