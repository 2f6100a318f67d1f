/*
 * Wraps file and folder operations of POSIX and the standard library so that failures come out as
 * exceptions with the path in them. Error codes from either source travel through errno to
 * ThrowFileError. Reads and plain writes go through OpenFile, while atomic writes add a draft, a
 * flush and a rename on top. The two existence tests are the exception: they answer false on an
 * error, and the listings use them as filters.
 */
#include "engine/platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/OpenFile.h"
#include "engine/runtime/Errors.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t NANOSECONDS_PER_SECOND = 1'000'000'000;

// The std::filesystem calls report through an error code and ThrowFileError takes none, so the
// code is handed over in errno.
void Check(std::error_code error, std::string_view action, const std::string& path) {
    if (error) {
        errno = error.value();
        ThrowFileError(action, path);
    }
}

struct stat Inspect(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        ThrowFileError("inspect", path);
    }
    return status;
}

/// Blames the source only if it is the one at fault.
[[noreturn]] void ThrowTransferError(int code, std::string_view verb, const std::string& from, const std::string& to) {
    // This call may itself change errno, which is why the code comes in as a parameter and is
    // stored only afterwards.
    const bool hasSource = access(from.c_str(), F_OK) == 0;
    errno = code;
    if (hasSource) {
        ThrowFileError(fmt::format("{} '{}' to", verb, from), to);
    }
    ThrowFileError(verb, from);
}

void RequireFolder(const std::string& path) {
    if (!Files::FolderExists(path)) {
        throw DirectoryNotFoundError(fmt::format("There is no folder '{}'.", path));
    }
}

/// Makes a change of names durable. Some file systems can't, and the change itself has been made, so this never fails.
void FlushFolderOf(const std::string& path) {
    // The path is made full first, so that a bare file name has a parent to open.
    const int folder = open(Paths::Parent(Paths::Full(path)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

void MoveAcrossDisks(const std::string& from, const std::string& to) {
    std::error_code error;
    // The source is deleted only after the whole copy has succeeded, so a failed copy leaves it
    // complete. Symbolic links are copied as links, not as what they point to.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    Check(error, "move something to", to);
    fs::remove_all(from, error);
    Check(error, "delete", from);
}

template <class Content>
Content ReadWhole(const std::string& path) {
    // Reads until a read returns nothing, doubling the buffer whenever it is full. The spare byte
    // lets a 10-byte file end in its buffer of 11: one read gives 10, the next gives 0, and
    // nothing has to grow. It also keeps the buffer from being empty, as a read into no space
    // would look like the end.
    OpenFile file(path, FileOpening::Read);
    // The size is only a hint: pipes and the kernel's own files report none.
    Content content(Files::Exists(path) ? file.Size() + 1 : 1, 0);
    std::size_t filled = 0;
    while (const auto count =
               file.Read({reinterpret_cast<std::uint8_t*>(content.data()) + filled, content.size() - filled})) {
        filled += count;
        if (filled == content.size()) {
            content.resize(2 * filled);
        }
    }
    content.resize(filled);
    return content;
}

std::vector<std::string> ListEntries(const std::string& folder, bool (*accepts)(const std::string&)) {
    RequireFolder(folder);
    std::vector<std::string> paths;
    std::error_code error;
    // On an error the iterator becomes the end, so the loop stops and the check after it reports a
    // failure to open as well as one midway.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (accepts(entry->path())) {
            paths.push_back(entry->path());
        }
    }
    Check(error, "list", folder);
    // A folder yields its entries in no particular order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

/// Takes from brackets and backslashes the meaning that `fnmatch` gives them.
std::string ToGlob(std::string_view pattern) {
    std::string glob;
    for (const char letter : pattern) {
        if (letter == '[' || letter == '\\') {
            glob += '\\';
        }
        glob += letter;
    }
    return glob;
}

}  // namespace

// True for regular files and links to them; a folder, a pipe or a path that can't be inspected
// gives false.
bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::int64_t Files::Size(const std::string& path) {
    return Inspect(path).st_size;
}

Bytes Files::Read(const std::string& path) {
    return ReadWhole<Bytes>(path);
}

std::string Files::ReadText(const std::string& path) {
    return ReadWhole<std::string>(path);
}

void Files::Write(const std::string& path, ByteView bytes) {
    OpenFile(path, FileOpening::Replace).Write(bytes);
}

// Readers of the path find either the old content or the new, never a part. The draft lies in the
// same folder as its target, so the rename stays on one file system.
void Files::WriteAtomically(const std::string& path, ByteView bytes) {
    static constinit std::atomic<int> writes = 0;
    // A name of its own for each write, so that two writers of one file cannot mix their bytes.
    const std::string draft = fmt::format("{}.{}-{}.part", path, getpid(), writes++);
    CreateFolder(Paths::Parent(Paths::Full(path)));
    try {
        OpenFile file(draft, FileOpening::Replace);
        file.Write(bytes);
        // Must come before the rename; otherwise a power cut could leave the final name on content
        // that never reached the disk.
        file.FlushToDisk();
        MoveOver(draft, path);
    } catch (const IoError&) {
        unlink(draft.c_str());
        throw;
    }
}

// A file that is already gone counts as deleted.
void Files::Delete(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        ThrowFileError("delete", path);
    }
}

void Files::Copy(const std::string& from, const std::string& to, bool overwrite) {
    std::error_code error;
    fs::copy_file(from, to, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, error);
    if (error) {
        ThrowTransferError(error.value(), "copy", from, to);
    }
}

void Files::Move(const std::string& from, const std::string& to) {
    // A rename would silently replace an existing file, so the target is checked first. If the
    // source is missing too, that is the error reported.
    if (access(to.c_str(), F_OK) == 0) {
        ThrowTransferError(access(from.c_str(), F_OK) == 0 ? EEXIST : ENOENT, "move", from, to);
    }
    if (std::rename(from.c_str(), to.c_str()) == 0) {
        return;
    }
    // EXDEV means that the two paths are on different file systems, where a rename can't work and
    // a copy can.
    if (errno != EXDEV) {
        ThrowTransferError(errno, "move", from, to);
    }
    MoveAcrossDisks(from, to);
}

void Files::MoveOver(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        ThrowTransferError(errno, "move", from, to);
    }
    FlushFolderOf(to);
}

// After a link both names share one content, so writing in place through either changes both,
// whereas WriteAtomically gives its path a new file. If the target exists, the link fails and so
// does the copy, which doesn't overwrite.
void Files::LinkOrCopy(const std::string& from, const std::string& to) {
    if (link(from.c_str(), to.c_str()) != 0) {
        Copy(from, to);
    }
}

std::int64_t Files::LastWriteTime(const std::string& path) {
    const timespec time = Inspect(path).st_mtim;
    return time.tv_sec * NANOSECONDS_PER_SECOND + time.tv_nsec;
}

void Files::SetLastWriteTime(const std::string& path, std::int64_t nanoseconds) {
    // The nanoseconds of a timespec must lie from 0 to 999,999,999, but % keeps the sign. For a
    // time of -1 this gives 999,999,999, and the seconds below become -1, which together are one
    // nanosecond before the epoch.
    const std::int64_t fraction =
        (nanoseconds % NANOSECONDS_PER_SECOND + NANOSECONDS_PER_SECOND) % NANOSECONDS_PER_SECOND;
    const timespec accessAndWrite[] = {{0, UTIME_OMIT}, {(nanoseconds - fraction) / NANOSECONDS_PER_SECOND, fraction}};
    if (utimensat(AT_FDCWD, path.c_str(), accessAndWrite, 0) != 0) {
        ThrowFileError("set the time of", path);
    }
}

bool Files::FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// Makes missing parents too, and accepts a folder that already exists.
void Files::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "create the folder", path);
}

void Files::DeleteFolder(const std::string& path, bool recursive) {
    // Needed because the removals below don't treat a missing path as an error.
    RequireFolder(path);
    std::error_code error;
    if (recursive) {
        fs::remove_all(path, error);
    } else {
        // Fails on a folder that still has something in it.
        fs::remove(path, error);
    }
    Check(error, "delete the folder", path);
}

std::vector<std::string> Files::List(const std::string& folder, std::string_view pattern) {
    const std::string glob = ToGlob(pattern);
    std::vector<std::string> paths = ListEntries(folder, &Exists);
    // Matched against the name alone, so the folder's own path can't affect the result. Without
    // flags, * also matches names that start with a dot.
    std::erase_if(paths, [&](const auto& path) { return fnmatch(glob.c_str(), Paths::Name(path).c_str(), 0) != 0; });
    return paths;
}

std::vector<std::string> Files::ListFolders(const std::string& folder) {
    return ListEntries(folder, &FolderExists);
}

}  // namespace engine
