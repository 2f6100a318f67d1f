#pragma once

#include "storage/files/FileSystem.h"
#include "storage/objects/SerializerExtensions.h"

namespace zemlin {

// The file's bytes as they are, with no checksum. Reading an empty file is an `ArgumentRangeError`.

void WriteAllBytes(const IFile& file, ByteView bytes);
Bytes ReadAllBytes(const IFile& file);

// All the others go through the file's `Save` and `Load`.

void SaveRawData(const IFile& file, ByteView data);
void SaveRawData(const IFile& file, ByteView data, int offset, int count);
Bytes LoadRawData(const IFile& file);

void SaveObject(const IFile& file, AnyDescribed data, const ISerializer& serializer);
Boxed LoadObject(const IFile& file, const Type& type, const ISerializer& serializer);

/// Alone of these, it can store an absent object.
void SaveJsonValue(const IFile& file, AnyDescribed data, const IJsonSerializer& serializer);
Boxed LoadJsonValue(const IFile& file, const Type& type, const IJsonSerializer& serializer);

void SaveBsonObject(const IFile& file, AnyDescribed data, const IBsonSerializer& serializer);
Boxed LoadBsonObject(const IFile& file, const Type& type, const IBsonSerializer& serializer);

template <class T>
T LoadObject(const IFile& file, const ISerializer& serializer) {
    return Unbox<T>(LoadObject(file, TypeOf<T>(), serializer));
}

template <class T>
T LoadJsonValue(const IFile& file, const IJsonSerializer& serializer) {
    return Unbox<T>(LoadJsonValue(file, TypeOf<T>(), serializer));
}

template <class T>
T LoadBsonObject(const IFile& file, const IBsonSerializer& serializer) {
    return Unbox<T>(LoadBsonObject(file, TypeOf<T>(), serializer));
}

}  // namespace zemlin
