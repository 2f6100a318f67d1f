#pragma once

#include "engine/reflect/Type.h"
#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

// What the users of an object mapper see of it. Each read answers a new instance of the type asked for; ask for a
// `Shared<T>` or an optional where the document may be null.

namespace zemlin {

class ByteReader;
class ByteWriter;
class Stream;
class CharacterReader;

class IJsonSerializer {
public:
    virtual ~IJsonSerializer() = default;

    virtual void WriteJsonValue(TypedPointer value, std::string& writer) const = 0;
    virtual Boxed ReadJsonValue(const Type& type, CharacterReader& reader) const = 0;
    virtual Boxed ConvertValue(const Type& type, const Value& value) const = 0;
};

class IBsonSerializer {
public:
    virtual ~IBsonSerializer() = default;

    virtual void WriteBsonObject(TypedPointer obj, ByteWriter& writer) const = 0;
    virtual Boxed ReadBsonObject(const Type& type, ByteReader& reader) const = 0;
    virtual Boxed ConvertValue(const Type& type, const Value& value) const = 0;
};

class ISerializer {
public:
    virtual ~ISerializer() = default;

    virtual void WriteObject(TypedPointer value, Stream& outputStream) const = 0;
    /// Without buffering, JSON is read no further than the end of its value.
    virtual Boxed ReadObject(const Type& type, Stream& inputStream, bool allowBuffering) const = 0;
    virtual Boxed ConvertValue(const Type& type, const Value& value) const = 0;
};

}  // namespace zemlin
