#include "storage/objects/SerializerExtensions.h"

#include "engine/runtime/Errors.h"
#include "storage/mapper/GeneralConversion.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/ByteWriter.h"
#include "storage/streams/CharacterReader.h"
#include "storage/streams/StreamExtensions.h"

namespace zemlin {

void RequireValue(TypedPointer value, const char* parameter) {
    if (!Unwrap(value)) {
        throw NullArgumentError(parameter);
    }
}

void* RequireType(const Boxed& box, const std::type_info& type) {
    void* instance = box ? box.As(type) : nullptr;
    if (!instance) {
        throw InvalidCastError("What was read is not of the type that was asked for.");
    }
    return instance;
}

Bytes Serialize(const ISerializer& serializer, AnyDescribed value) {
    BufferStream stream;
    WriteObject(stream, value, serializer);
    return stream.TakeContents();
}

Boxed Deserialize(const ISerializer& serializer, const Type& type, ByteView bytes) {
    BufferStream stream(bytes);
    return serializer.ReadObject(type, stream, /*allowBuffering=*/true);
}

void WriteObject(Stream& outputStream, AnyDescribed value, const ISerializer& serializer) {
    RequireValue(value, "value");
    serializer.WriteObject(value, outputStream);
}

std::string ToJson(const IJsonSerializer& serializer, AnyDescribed value) {
    std::string json;
    serializer.WriteJsonValue(value, json);
    return json;
}

Boxed FromJson(const IJsonSerializer& serializer, const Type& type, std::string_view json) {
    TextCursor reader(json);
    return serializer.ReadJsonValue(type, reader);
}

void WriteJsonValue(Stream& outputStream, AnyDescribed value, const IJsonSerializer& serializer) {
    outputStream.Write(AsBytes(ToJson(serializer, value)));
}

Boxed ReadJsonValue(Stream& inputStream, const Type& type, const IJsonSerializer& serializer) {
    return FromJson(serializer, type, ReadAllText(inputStream));
}

Bytes ToBson(const IBsonSerializer& serializer, AnyDescribed value) {
    BufferStream stream;
    WriteBsonObject(stream, value, serializer);
    return stream.TakeContents();
}

Boxed FromBson(const IBsonSerializer& serializer, const Type& type, ByteView data) {
    BufferStream stream(data);
    return ReadBsonObject(stream, type, serializer);
}

void WriteBsonObject(Stream& outputStream, AnyDescribed value, const IBsonSerializer& serializer) {
    RequireValue(value, "value");
    ByteWriter writer(outputStream);
    serializer.WriteBsonObject(value, writer);
}

Boxed ReadBsonObject(Stream& inputStream, const Type& type, const IBsonSerializer& serializer) {
    ByteReader reader(inputStream);
    return serializer.ReadBsonObject(type, reader);
}

}  // namespace zemlin
