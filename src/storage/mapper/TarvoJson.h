#pragma once

#include "engine/reflect/Type.h"
#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class TarvoSerializerMapping;
class CharacterReader;

/// JSON text for saves and the backend.
///
/// The reader is lenient and does not validate: commas are optional, a broken object or array reads as null, a broken
/// number as 0. It throws only when the text ends where a character must follow, for a bad "\u" escape, and for nesting
/// without end. It reads one value and leaves the rest unread.
class TarvoJson {
public:
    static Value Deserialize(CharacterReader& reader, bool ignoreCase);
    static Value Deserialize(std::string_view text, bool ignoreCase = false);

    /// `indent` gives two spaces a level; without it there is no white space.
    static void Serialize(TypedPointer object, std::string& writer, const TarvoSerializerMapping* mapping, bool indent);
    static std::string Serialize(TypedPointer object, const TarvoSerializerMapping* mapping, bool indent = false);
    static std::string Serialize(const Value& tree, bool indent = false);

private:
    class Parser;
};

}  // namespace zemlin
