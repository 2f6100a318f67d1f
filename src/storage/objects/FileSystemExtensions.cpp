#include "storage/objects/FileSystemExtensions.h"

#include "storage/streams/StreamExtensions.h"

namespace zemlin {

void WriteAllBytes(const IFile& file, ByteView bytes) {
    file.OpenWrite(/*replaceExisting=*/true)->Write(bytes);
}

Bytes ReadAllBytes(const IFile& file) {
    Bytes bytes(file.GetSize());
    ReadFully(*file.OpenRead(), bytes);
    return bytes;
}

void SaveRawData(const IFile& file, ByteView data) {
    file.Save([&](Stream& stream) { stream.Write(data); });
}

void SaveRawData(const IFile& file, ByteView data, int offset, int count) {
    SaveRawData(file, CheckedRange(data, offset, count));
}

Bytes LoadRawData(const IFile& file) {
    return file.LoadWith([](Stream& stream) { return ReadAllBytes(stream); });
}

void SaveObject(const IFile& file, AnyDescribed data, const ISerializer& serializer) {
    RequireValue(data, "data");
    file.Save([&](Stream& stream) { serializer.WriteObject(data, stream); });
}

Boxed LoadObject(const IFile& file, const Type& type, const ISerializer& serializer) {
    return file.LoadWith([&](Stream& stream) { return serializer.ReadObject(type, stream, /*allowBuffering=*/true); });
}

void SaveJsonValue(const IFile& file, AnyDescribed data, const IJsonSerializer& serializer) {
    file.Save([&](Stream& stream) { WriteJsonValue(stream, data, serializer); });
}

Boxed LoadJsonValue(const IFile& file, const Type& type, const IJsonSerializer& serializer) {
    return file.LoadWith([&](Stream& stream) { return ReadJsonValue(stream, type, serializer); });
}

void SaveBsonObject(const IFile& file, AnyDescribed data, const IBsonSerializer& serializer) {
    RequireValue(data, "data");
    file.Save([&](Stream& stream) { WriteBsonObject(stream, data, serializer); });
}

Boxed LoadBsonObject(const IFile& file, const Type& type, const IBsonSerializer& serializer) {
    return file.LoadWith([&](Stream& stream) { return ReadBsonObject(stream, type, serializer); });
}

}  // namespace zemlin
