#pragma once

#include "engine/reflect/Value.h"

namespace engine {

/// A value tree as a file: a signature, a checksum of the rest, and the tree. Each distinct key is spelled once.
/// Holds nulls, booleans, numbers, texts, bytes, lists and maps; integers come back 64 bits wide.
class BakedFile {
public:
    static constexpr std::string_view EXTENSION = ".res";

    /// Throws `NotSupportedError` for a value of any other kind.
    static Bytes Encode(const Value& tree);
    /// Throws `FormatError` if the bytes are damaged.
    static Value Decode(ByteView file);
};

}  // namespace engine
