#include "storage/objects/FileStorage.h"

namespace zemlin {
namespace {

template <class T>
Shared<T> Required(Shared<T> argument, const char* parameter) {
    if (!argument) {
        throw NullArgumentError(parameter);
    }
    return argument;
}

}  // namespace

BaseFileStorage::BaseFileStorage(Shared<IDirectory> directory)
    : _directory(Required(std::move(directory), "directory")) {}

void BaseFileStorage::Save(std::string_view name, AnyDescribed object) {
    _directory->File(name)->Save([&](Stream& stream) { WriteObject(object, stream); });
}

void BaseFileStorage::SavePrivate(std::string_view name, AnyDescribed object) {
    _directory->File(name)->SavePrivate([&](Stream& stream) { WriteObject(object, stream); });
}

Boxed BaseFileStorage::Load(const Type& type, std::string_view name) const {
    return _directory->File(name)->LoadWith([&](Stream& stream) { return ReadObject(type, stream); });
}

JsonFileStorage::JsonFileStorage(Shared<IDirectory> directory, Shared<IJsonSerializer> jsonSerializer)
    : BaseFileStorage(std::move(directory)), _jsonSerializer(Required(std::move(jsonSerializer), "jsonSerializer")) {}

void JsonFileStorage::WriteObject(TypedPointer object, Stream& outputStream) const {
    WriteJsonValue(outputStream, object, *_jsonSerializer);
}

Boxed JsonFileStorage::ReadObject(const Type& type, Stream& inputStream) const {
    return ReadJsonValue(inputStream, type, *_jsonSerializer);
}

BsonFileStorage::BsonFileStorage(Shared<IDirectory> directory, Shared<IBsonSerializer> bsonSerializer)
    : BaseFileStorage(std::move(directory)), _bsonSerializer(Required(std::move(bsonSerializer), "bsonSerializer")) {}

void BsonFileStorage::WriteObject(TypedPointer object, Stream& outputStream) const {
    WriteBsonObject(outputStream, object, *_bsonSerializer);
}

Boxed BsonFileStorage::ReadObject(const Type& type, Stream& inputStream) const {
    return ReadBsonObject(inputStream, type, *_bsonSerializer);
}

}  // namespace zemlin
