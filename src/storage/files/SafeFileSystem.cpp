/*
 * Gives access to files and folders below one root, and replaces a saved file only once its new
 * content is complete. The root does its folder work through a temporary `FileSystemDirectory` for
 * its own path, and that hands out file and folder handles. Paths given by callers pass through
 * `AbsolutePath`, which rejects those outside the root. A save writes a checksummed frame to a
 * temporary file, flushes and closes it, pushes the old file onto the backup chain and then moves
 * the new one into place. A load checks the frame with the same salt.
 */
#include "storage/files/SafeFileSystem.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/platform/Files.h"
#include "engine/runtime/text/Text.h"
#include "storage/files/BackupChain.h"
#include "storage/files/PathHandling.h"
#include "storage/streams/DiskStream.h"

namespace zemlin {
namespace {

// `VirtualPath` demands more than this beyond the root's length, as the separator takes one
// character: below "/data", "/data/a" is refused and "/data/ab" gives "ab".
constexpr std::size_t SHORTEST_VIRTUAL_PATH = 2;

void RequirePath(std::string_view path) {
    if (path.empty()) {
        throw ArgumentError("Value cannot be null or empty.", "path");
    }
}

enum class Readers { Anybody, Owner };

// Leaves reading and writing to the file's owner and takes all rights from everyone else. Failure
// throws, so a private save can't go on with wider rights.
void RestrictToOwner(const std::string& path) {
    if (chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0) {
        ThrowFileError("protect", path);
    }
}

void EnsureParentDirectoryExists(const std::string& fullPath) {
    Files::CreateFolder(Paths::Parent(fullPath));
}

}  // namespace

// What file and folder handles share. The path must already be absolute, as the constructor
// doesn't check it.
template <class Interface>
class SafeFileSystem::FileSystemEntry : public Interface {
public:
    FileSystemEntry(SafeFileSystem root, std::string path)
        : fileSystem(std::move(root)), absolutePath(std::move(path)) {}

    std::string name() const override { return Paths::Name(absolutePath); }
    std::string GetPath(const IDirectory& relativeTo) const override { return relativeTo.ToRelativePath(absolutePath); }

    Shared<IDirectory> GetParent() const override {
        const std::string folder = Paths::Parent(absolutePath);
        // Directly below the root the parent is the root itself, whose own `GetParent` is null, so
        // a walk upwards ends there.
        if (folder == fileSystem._absolutePath) {
            return MakeShared<SafeFileSystem>(fileSystem);
        }
        return fileSystem.Subdirectory(folder);
    }

    // A copy rather than a reference, so a handle stays valid after the root it came from is gone.
    const SafeFileSystem fileSystem;
    const std::string absolutePath;
};

class SafeFileSystem::FileSystemFile final : public FileSystemEntry<IFile> {
public:
    using FileSystemEntry::FileSystemEntry;

    bool exists() const override { return Files::Exists(absolutePath); }

    std::int64_t GetSize() const override {
        RequireExists();
        return Files::Size(absolutePath);
    }

    void Delete() const override { Files::Delete(absolutePath); }

    // Copies the bytes as they are, frame included. A file saved under one salt therefore fails to
    // load through a destination whose file system has another.
    void CopyTo(const IFile& destination, bool overwrite) const override {
        Files::Copy(absolutePath, PrepareDestination(destination), overwrite);
    }

    void MoveTo(const IFile& destination) const override { Files::Move(absolutePath, PrepareDestination(destination)); }

    // Hands out the raw bytes, with the frame and without verification; `Load` is the way to the
    // checked payload.
    std::unique_ptr<Stream> OpenRead() const override {
        return std::make_unique<DiskStream>(absolutePath, FileOpening::Read);
    }

    // Writes straight to the final path, with no frame, temporary file or backup. `Load` expects a
    // frame, so it can only read the result if the caller wrote one.
    std::unique_ptr<Stream> OpenWrite(bool replaceExisting) const override {
        EnsureParentDirectoryExists(absolutePath);
        return std::make_unique<DiskStream>(absolutePath,
                                            replaceExisting ? FileOpening::Replace : FileOpening::CreateNew);
    }

    void Save(const WriteDataFunc& writeDataFunc) const override { Replace(writeDataFunc, Readers::Anybody); }

    void SavePrivate(const WriteDataFunc& writeDataFunc) const override { Replace(writeDataFunc, Readers::Owner); }

    void Load(const ReadDataFunc& readDataFunc) const override {
        RequireExists();
        // The opened stream is a temporary that lives until the end of this statement, and so for
        // the whole read.
        ReadTamperProofData(*OpenRead(), readDataFunc, fileSystem._salt);
    }

    bool Revert() const override { return BackupChain::Revert(absolutePath); }

private:
    void Replace(const WriteDataFunc& writeDataFunc, Readers readers) const {
        // In the same folder as the target, so the final move stays within one folder. The name is
        // fixed for each target.
        const std::string temp = absolutePath + TEMP_SUFFIX;
        EnsureParentDirectoryExists(temp);
        // Opened outside the `try`: if this throws, nothing has been written that needs removing.
        DiskStream stream(temp, FileOpening::Replace);
        try {
            // Must come before the payload is written, so that private content never lies in a
            // file with wider rights.
            if (readers == Readers::Owner) {
                RestrictToOwner(temp);
            }
            WriteTamperProofData(stream, writeDataFunc, fileSystem._salt);
            // The content has to reach the disk before the move, or a crash could leave the final
            // name on an incomplete file.
            stream.FlushToDisk();
            stream.Dispose();
            // Has to run before the move, while the old content still stands under its own name.
            BackupChain::Push(absolutePath, fileSystem._backups);
            Files::MoveOver(temp, absolutePath);
        } catch (...) {
            // Until the backup step the target hasn't been touched, so a failing callback costs
            // only the temporary file.
            Files::Delete(temp);
            throw;
        }
    }

    /// To callers a file is missing in the same way whether or not its folder has been made.
    void RequireExists() const {
        if (!exists()) {
            throw FileNotFoundError(fmt::format("There is no file '{}'.", absolutePath));
        }
    }

    // Checks the source first, so a missing one throws before a folder is made for the
    // destination. The destination may belong to another safe file system.
    std::string PrepareDestination(const IFile& destination) const {
        RequireExists();
        const std::string path = GetAbsolutePath(destination);
        EnsureParentDirectoryExists(path);
        return path;
    }
};

class SafeFileSystem::FileSystemDirectory final : public FileSystemEntry<IDirectory> {
public:
    using FileSystemEntry::FileSystemEntry;

    bool exists() const override { return Files::FolderExists(absolutePath); }

    std::vector<Shared<IDirectory>> GetSubdirectories() const override {
        // A folder that doesn't exist counts as empty rather than as an error.
        return exists() ? Wrap<IDirectory, FileSystemDirectory>(Files::ListFolders(absolutePath))
                        : std::vector<Shared<IDirectory>>();
    }

    std::vector<Shared<IFile>> GetFiles() const override {
        return exists() ? Wrap<IFile, FileSystemFile>(Files::List(absolutePath)) : std::vector<Shared<IFile>>();
    }

    Shared<IFile> File(std::string_view path) const override { return Child<FileSystemFile>(path); }
    Shared<IDirectory> Subdirectory(std::string_view path) const override { return Child<FileSystemDirectory>(path); }

    std::string ToRelativePath(std::string_view path) const override {
        RequirePath(path);
        // Resolving first means that relative and absolute spellings are measured against the same
        // root. With an empty root this throws, whereas `File` and `Subdirectory` answer null.
        return VirtualPath(absolutePath, AbsolutePath(absolutePath, path));
    }

    void Delete(bool recursive) const override {
        // An empty path stands for no folder at all, so there is nothing to delete.
        if (!absolutePath.empty()) {
            Files::DeleteFolder(absolutePath, recursive);
        }
    }

private:
    template <class Handle>
    Shared<Handle> Child(std::string_view path) const {
        // Comes before the test for an empty root, so an empty path throws even where the answer
        // would be null.
        RequirePath(path);
        return absolutePath.empty() ? nullptr : MakeShared<Handle>(fileSystem, AbsolutePath(absolutePath, path));
    }

    template <class Interface, class Handle>
    std::vector<Shared<Interface>> Wrap(const std::vector<std::string>& paths) const {
        std::vector<Shared<Interface>> handles;
        for (const std::string& path : paths) {
            handles.push_back(MakeShared<Handle>(fileSystem, path));
        }
        return handles;
    }
};

std::string SafeFileSystem::AbsolutePath(std::string_view root, std::string_view path) {
    if (Text::IsBlank(path)) {
        throw ArgumentError("Value cannot be null or whitespace", "path");
    }
    if (root.empty()) {
        throw NullArgumentError("root");
    }
    const std::string unified = PathHandling::UnifyDirectorySeparators(path);
    std::string full = Paths::Full(Paths::Combine(root, unified));
    // Tests the full path, not the text as given, since only the combined result shows where the
    // path ends up.
    if (!Paths::IsInside(full, root)) {
        throw ArgumentError(fmt::format("Invalid path: {}, when root is {}", unified, root), "path");
    }
    return full;
}

std::string SafeFileSystem::VirtualPath(std::string_view root, std::string_view absolutePath) {
    // The length is tested first, which keeps the index in range. The separator test stops
    // "/database/x" from passing as a path below "/data".
    if (absolutePath.size() <= root.size() + SHORTEST_VIRTUAL_PATH || absolutePath[root.size()] != Paths::SEPARATOR ||
        !absolutePath.starts_with(root)) {
        throw ArgumentError(fmt::format("Invalid path: {}, when root is: {}", absolutePath, root), "absolutePath");
    }
    return std::string(absolutePath.substr(root.size() + 1));
}

// Files and folders derive from different instances of the template and the root from neither,
// hence three casts. Any other implementation of the interface is refused.
std::string SafeFileSystem::GetAbsolutePath(const IFileSystemEntry& entry) {
    if (const auto* file = dynamic_cast<const FileSystemFile*>(&entry)) {
        return file->absolutePath;
    }
    if (const auto* directory = dynamic_cast<const FileSystemDirectory*>(&entry)) {
        return directory->absolutePath;
    }
    if (const auto* root = dynamic_cast<const SafeFileSystem*>(&entry)) {
        return root->_absolutePath;
    }
    throw InvalidOperationError("The entry does not belong to a safe file system.");
}

// An empty path stays empty instead of being resolved to a full one, because the other methods
// recognise a file system without a root by it.
SafeFileSystem::SafeFileSystem(std::string_view path, ByteView salt, int backups)
    : _absolutePath(path.empty() ? "" : Paths::Full(path)), _salt(salt.begin(), salt.end()), _backups(backups) {
    if (backups < 0) {
        throw ArgumentRangeError("Value cannot be negative.", "backups");
    }
}

// The new root must lie inside the present one, so this can narrow the reach but not widen it.
// Salt and backups carry over.
SafeFileSystem SafeFileSystem::WithPath(std::string_view newPath) const {
    return SafeFileSystem(AbsolutePath(_absolutePath, newPath), _salt, _backups);
}

std::string SafeFileSystem::name() const {
    return AsDirectory().name();
}

bool SafeFileSystem::exists() const {
    return AsDirectory().exists();
}

std::string SafeFileSystem::GetPath(const IDirectory& relativeTo) const {
    return AsDirectory().GetPath(relativeTo);
}

std::vector<Shared<IDirectory>> SafeFileSystem::GetSubdirectories() const {
    return AsDirectory().GetSubdirectories();
}

std::vector<Shared<IFile>> SafeFileSystem::GetFiles() const {
    return AsDirectory().GetFiles();
}

Shared<IFile> SafeFileSystem::File(std::string_view path) const {
    return AsDirectory().File(path);
}

Shared<IDirectory> SafeFileSystem::Subdirectory(std::string_view path) const {
    return AsDirectory().Subdirectory(path);
}

std::string SafeFileSystem::ToRelativePath(std::string_view path) const {
    return AsDirectory().ToRelativePath(path);
}

// Removes the root folder itself, not just what is in it.
void SafeFileSystem::Delete(bool recursive) const {
    AsDirectory().Delete(recursive);
}

// Made anew for each call: the handle contains a `SafeFileSystem` by value, so it couldn't be a
// member of one.
SafeFileSystem::FileSystemDirectory SafeFileSystem::AsDirectory() const {
    return {*this, _absolutePath};
}

}  // namespace zemlin
