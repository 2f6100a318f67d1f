#pragma once

#include "storage/files/FileSystem.h"
#include "storage/objects/Storage.h"

namespace zemlin {

/// One checksummed file for each name, with the salt and the backups of the directory's file system.
class BaseFileStorage : public IStorage {
public:
    using IStorage::Load;

    void Save(std::string_view name, AnyDescribed object) override;
    void SavePrivate(std::string_view name, AnyDescribed object) override;
    Boxed Load(const Type& type, std::string_view name) const override;
    bool ItemExists(std::string_view name) const override { return _directory->File(name)->exists(); }
    void Delete(std::string_view name) override { _directory->File(name)->Delete(); }
    bool Revert(std::string_view name) override { return _directory->File(name)->Revert(); }

protected:
    explicit BaseFileStorage(Shared<IDirectory> directory);

private:
    virtual void WriteObject(TypedPointer object, Stream& outputStream) const = 0;
    virtual Boxed ReadObject(const Type& type, Stream& inputStream) const = 0;

    Shared<IDirectory> _directory;
};

class JsonFileStorage final : public BaseFileStorage {
public:
    JsonFileStorage(Shared<IDirectory> directory, Shared<IJsonSerializer> jsonSerializer);

private:
    void WriteObject(TypedPointer object, Stream& outputStream) const override;
    Boxed ReadObject(const Type& type, Stream& inputStream) const override;

    Shared<IJsonSerializer> _jsonSerializer;
};

class BsonFileStorage final : public BaseFileStorage {
public:
    BsonFileStorage(Shared<IDirectory> directory, Shared<IBsonSerializer> bsonSerializer);

private:
    void WriteObject(TypedPointer object, Stream& outputStream) const override;
    Boxed ReadObject(const Type& type, Stream& inputStream) const override;

    Shared<IBsonSerializer> _bsonSerializer;
};

}  // namespace zemlin
