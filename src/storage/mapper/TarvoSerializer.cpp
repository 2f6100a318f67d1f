#include "storage/mapper/TarvoSerializer.h"

#include "engine/runtime/Errors.h"
#include "storage/mapper/BsonBinaryReaderExtensions.h"
#include "storage/mapper/BsonBinaryWriterExtensions.h"
#include "storage/mapper/BsonFormat.h"
#include "storage/mapper/ConversionHelper.h"
#include "storage/mapper/TarvoJson.h"
#include "storage/mapper/TreeConverter.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/ByteWriter.h"
#include "storage/streams/StreamExtensions.h"
#include "storage/streams/UnbufferedStreamReader.h"

namespace zemlin {

namespace {

bool IsBson(TarvoSerializerFormat format) {
    if (!IsEnumMember(format)) {
        throw NotSupportedError("Serializer format not supported: " + EnumName(format));
    }
    return format == TarvoSerializerFormat::Bson;
}

bool StartsWithWholeDocument(Stream& stream, std::int64_t remaining) {
    try {
        const std::int32_t length = ReadInt32(stream);
        if (length < bson::EMPTY_DOCUMENT_SIZE || length > remaining) {
            return false;
        }
        stream.Seek(length - bson::EMPTY_DOCUMENT_SIZE, Stream::Origin::Current);
        return stream.ReadByte() == 0;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

void TarvoSerializer::WriteJsonValue(TypedPointer value, std::string& writer) const {
    TarvoJson::Serialize(value, writer, mapping.Get(), indent);
}

Boxed TarvoSerializer::ReadJsonValue(const Type& type, CharacterReader& reader) const {
    return ConvertValue(type, TarvoJson::Deserialize(reader, ignoreCase));
}

void TarvoSerializer::WriteBsonObject(TypedPointer obj, ByteWriter& writer) const {
    if (!Unwrap(obj)) {
        throw NullArgumentError("obj");
    }
    // Assembled in memory, so that a write that fails puts nothing into the stream.
    Bytes document;
    zemlin::WriteBsonObject(document, ConversionHelper::ToTree(obj, mapping.Get()));
    writer.WriteBytes(document);
}

Boxed TarvoSerializer::ReadBsonObject(const Type& type, ByteReader& reader) const {
    return ConvertValue(type, zemlin::ReadBsonObject(reader, ignoreCase));
}

void TarvoSerializer::WriteObject(TypedPointer value, Stream& outputStream) const {
    if (!Unwrap(value)) {
        throw NullArgumentError("value");
    }
    if (IsBson(serializerFormat)) {
        ByteWriter writer(outputStream);
        WriteBsonObject(value, writer);
    } else {
        std::string text;
        WriteJsonValue(value, text);
        outputStream.Write(AsBytes(text));
    }
    outputStream.Flush();
}

Boxed TarvoSerializer::ReadObject(const Type& type, Stream& inputStream, bool allowBuffering) const {
    if (inputStream.CanSeek() ? CouldBeBson(inputStream) : IsBson(serializerFormat)) {
        ByteReader reader(inputStream);
        return ReadBsonObject(type, reader);
    }
    if (!allowBuffering) {
        UnbufferedStreamReader reader(inputStream);
        return ReadJsonValue(type, reader);
    }
    const std::string text = ReadAllText(inputStream);
    TextCursor reader(text);
    return ReadJsonValue(type, reader);
}

Boxed TarvoSerializer::ConvertValue(const Type& type, const Value& value) const {
    return TreeConverter(*this).Convert(type, value);
}

bool TarvoSerializer::CouldBeBson(Stream& inputStream) {
    if (!inputStream.CanSeek()) {
        throw ArgumentError("Stream must be seekable", "inputStream");
    }
    const std::int64_t start = inputStream.Position();
    const std::int64_t remaining = inputStream.Length() - start;
    if (remaining < bson::EMPTY_DOCUMENT_SIZE) {
        return false;
    }
    const bool couldBe = StartsWithWholeDocument(inputStream, remaining);
    inputStream.SetPosition(start);
    return couldBe;
}

}  // namespace zemlin
