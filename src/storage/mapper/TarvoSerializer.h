#pragma once

#include "engine/reflect/Enum.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/text/Culture.h"
#include "storage/mapper/Serializers.h"

namespace zemlin {

class TarvoSerializerMapping;

ENGINE_ENUM(TarvoSerializerFormat, Bson = 0, Json = 1);

/// The object mapper for saves and the backend: described records to JSON or BSON, and back.
///
/// Both ways lead through a value tree. `ConversionHelper` makes one from a record, for `JsonWriter` or the BSON
/// writer; `TarvoJson` or the BSON reader makes one from a document, for `TreeConverter`. A record is stored as its
/// public members under their own names, and never with the name of its type. Keys that match no member are ignored.
class TarvoSerializer : public IJsonSerializer, public IBsonSerializer, public ISerializer {
public:
    void WriteJsonValue(TypedPointer value, std::string& writer) const override;
    Boxed ReadJsonValue(const Type& type, CharacterReader& reader) const override;

    void WriteBsonObject(TypedPointer obj, ByteWriter& writer) const override;
    Boxed ReadBsonObject(const Type& type, ByteReader& reader) const override;

    void WriteObject(TypedPointer value, Stream& outputStream) const override;
    /// From a stream that can seek it reads whichever form it finds there.
    Boxed ReadObject(const Type& type, Stream& inputStream, bool allowBuffering) const override;

    /// Throws `InvalidCastError`, with one inner error for each level of nesting, unless errors are ignored.
    Boxed ConvertValue(const Type& type, const Value& value) const override;

    /// Whether the rest of the stream starts with something shaped like a BSON document. The position stays.
    static bool CouldBeBson(Stream& inputStream);

    TarvoSerializerFormat serializerFormat = TarvoSerializerFormat::Bson;
    bool indent = true;
    bool ignoreCase = true;     ///< For the keys of what is read.
    bool ignoreErrors = false;  ///< A value that cannot be converted becomes its type's default.
    Shared<TarvoSerializerMapping> mapping;
    const Culture* formatProvider = &Culture::Invariant();  ///< For texts that are read as numbers or dates.
};

}  // namespace zemlin
