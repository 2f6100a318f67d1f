#pragma once

#include "storage/files/FileSystem.h"

namespace zemlin {

/// One folder of the disk, in which files are saved atomically, with a checksum and perhaps a chain of backups:
/// "name.bak" is the newest, "name.bak.bak" the one before. It never changes, so handles carry a copy of it.
///
/// Everything blocks, and nothing is locked: two saves or reverts of one file must not overlap.
class SafeFileSystem final : public IFileSystem {
public:
    static constexpr const char* TEMP_SUFFIX = ".temp";
    static constexpr const char* BAK_SUFFIX = ".bak";

    /// The full path of `path`, taken from `root`. Throws `ArgumentError` if it lies outside.
    static std::string AbsolutePath(std::string_view root, std::string_view path);
    /// The reverse. The result must be at least two characters long.
    static std::string VirtualPath(std::string_view root, std::string_view absolutePath);
    /// Of a root or a handle of any safe file system.
    static std::string GetAbsolutePath(const IFileSystemEntry& entry);

    /// With an empty path it holds nothing, and its `File` and `Subdirectory` are empty.
    explicit SafeFileSystem(std::string_view path, ByteView salt = {}, int backups = 0);

    SafeFileSystem WithPath(std::string_view newPath) const;
    SafeFileSystem WithSalt(ByteView salt) const { return SafeFileSystem(_absolutePath, salt, _backups); }
    SafeFileSystem WithBackups(int backups) const { return SafeFileSystem(_absolutePath, _salt, backups); }

    const std::string& absolutePath() const { return _absolutePath; }
    int backups() const { return _backups; }

    std::string name() const override;
    bool exists() const override;
    std::string GetPath(const IDirectory& relativeTo) const override;
    Shared<IDirectory> GetParent() const override { return nullptr; }

    std::vector<Shared<IDirectory>> GetSubdirectories() const override;
    std::vector<Shared<IFile>> GetFiles() const override;
    Shared<IFile> File(std::string_view path) const override;
    Shared<IDirectory> Subdirectory(std::string_view path) const override;
    std::string ToRelativePath(std::string_view path) const override;
    void Delete(bool recursive) const override;

private:
    template <class Interface>
    class FileSystemEntry;
    class FileSystemFile;
    class FileSystemDirectory;

    FileSystemDirectory AsDirectory() const;

    std::string _absolutePath;
    Bytes _salt;
    int _backups;
};

}  // namespace zemlin
