#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/TypeBuilder.h"
#include "storage/mapper/Serializers.h"

// Objects to and from texts, bytes and streams, through any of the three serializer interfaces:
//
//     const Bytes bytes = ToBson(serializer, record);
//     const auto loaded = FromBson<Shared<Record>>(serializer, bytes);
//
// Ask for a `Shared` or an optional where the document may be null.

namespace zemlin {

/// Lets a value of any described type be passed where its type and address are wanted.
struct AnyDescribed : TypedPointer {
    template <class T>
        requires(!std::derived_from<T, TypedPointer>)
    AnyDescribed(const T& value) : TypedPointer(To(value)) {}
    AnyDescribed(TypedPointer value) : TypedPointer(value) {}
};

/// Throws a `NullArgumentError` with that name for an empty `Shared`, optional or tree.
void RequireValue(TypedPointer value, const char* parameter);

/// Throws `InvalidCastError` unless the box holds that type.
void* RequireType(const Boxed& box, const std::type_info& type);

template <class T>
T Unbox(const Boxed& box) {
    return std::move(*static_cast<T*>(RequireType(box, typeid(T))));
}

template <class T>
T ConvertValue(const auto& serializer, const Value& value) {
    return Unbox<T>(serializer.ConvertValue(TypeOf<T>(), value));
}

// In the serializer's own format. Reading from bytes recognises either format.

Bytes Serialize(const ISerializer& serializer, AnyDescribed value);
Boxed Deserialize(const ISerializer& serializer, const Type& type, ByteView bytes);
void WriteObject(Stream& outputStream, AnyDescribed value, const ISerializer& serializer);

template <class T>
T Deserialize(const ISerializer& serializer, ByteView bytes) {
    return Unbox<T>(Deserialize(serializer, TypeOf<T>(), bytes));
}

template <class T>
T ReadObject(const ISerializer& serializer, Stream& inputStream, bool allowBuffering) {
    return Unbox<T>(serializer.ReadObject(TypeOf<T>(), inputStream, allowBuffering));
}

// JSON. In a stream it is UTF-8; a byte-order mark is skipped, and never written.

std::string ToJson(const IJsonSerializer& serializer, AnyDescribed value);
Boxed FromJson(const IJsonSerializer& serializer, const Type& type, std::string_view json);
void WriteJsonValue(Stream& outputStream, AnyDescribed value, const IJsonSerializer& serializer);
/// Reads the stream to its end.
Boxed ReadJsonValue(Stream& inputStream, const Type& type, const IJsonSerializer& serializer);

template <class T>
T FromJson(const IJsonSerializer& serializer, std::string_view json) {
    return Unbox<T>(FromJson(serializer, TypeOf<T>(), json));
}

template <class T>
T ReadJsonValue(const IJsonSerializer& serializer, CharacterReader& reader) {
    return Unbox<T>(serializer.ReadJsonValue(TypeOf<T>(), reader));
}

// BSON.

Bytes ToBson(const IBsonSerializer& serializer, AnyDescribed value);
Boxed FromBson(const IBsonSerializer& serializer, const Type& type, ByteView data);
void WriteBsonObject(Stream& outputStream, AnyDescribed value, const IBsonSerializer& serializer);
Boxed ReadBsonObject(Stream& inputStream, const Type& type, const IBsonSerializer& serializer);

template <class T>
T FromBson(const IBsonSerializer& serializer, ByteView data) {
    return Unbox<T>(FromBson(serializer, TypeOf<T>(), data));
}

template <class T>
T ReadBsonObject(const IBsonSerializer& serializer, ByteReader& reader) {
    return Unbox<T>(serializer.ReadBsonObject(TypeOf<T>(), reader));
}

}  // namespace zemlin
