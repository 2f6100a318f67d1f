#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Shared.h"
#include "storage/integrity/TamperProofData.h"

namespace zemlin {

class IDirectory;

/// A handle to a place in a file system. It caches nothing, and what it names need not exist.
class IFileSystemEntry {
public:
    virtual ~IFileSystemEntry() = default;

    virtual std::string name() const = 0;
    virtual bool exists() const = 0;
    virtual std::string GetPath(const IDirectory& relativeTo) const = 0;
    /// Empty for a root.
    virtual Shared<IDirectory> GetParent() const = 0;
};

class IFile : public IFileSystemEntry {
public:
    virtual std::int64_t GetSize() const = 0;
    virtual void Delete() const = 0;
    virtual void CopyTo(const IFile& destination, bool overwrite) const = 0;
    virtual void MoveTo(const IFile& destination) const = 0;

    /// For the bytes as they lie on the disk, without a checksum.
    virtual std::unique_ptr<Stream> OpenRead() const = 0;
    virtual std::unique_ptr<Stream> OpenWrite(bool replaceExisting) const = 0;

    /// Replaces the file with a checksummed one. Whatever fails, and whenever, the old or the new one is there.
    virtual void Save(const WriteDataFunc& writeDataFunc) const = 0;
    /// The same, but only its owner may read the new file.
    virtual void SavePrivate(const WriteDataFunc& writeDataFunc) const = 0;
    /// Throws `InvalidTamperProofDataException` for a file that was damaged or altered.
    virtual void Load(const ReadDataFunc& readDataFunc) const = 0;
    /// Makes the newest backup current. False if there is none.
    virtual bool Revert() const = 0;

    /// `Load`, answering what the callback answered once the file has been verified.
    template <class Read>
    auto LoadWith(const Read& read) const {
        std::invoke_result_t<Read, Stream&> result{};
        Load([&](Stream& stream) { result = read(stream); });
        return result;
    }
};

/// Paths are relative to the directory. One that leads out of it is an `ArgumentError`.
class IDirectory : public IFileSystemEntry {
public:
    virtual std::vector<Shared<IDirectory>> GetSubdirectories() const = 0;
    virtual std::vector<Shared<IFile>> GetFiles() const = 0;
    virtual Shared<IFile> File(std::string_view path) const = 0;
    virtual Shared<IDirectory> Subdirectory(std::string_view path) const = 0;
    virtual std::string ToRelativePath(std::string_view path) const = 0;
    virtual void Delete(bool recursive) const = 0;
};

/// A root.
class IFileSystem : public IDirectory {};

}  // namespace zemlin
