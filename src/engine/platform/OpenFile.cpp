/*
 * Owns a file descriptor from construction to destruction and turns failed system calls into
 * exceptions. Reading, writing, seeking and the like go through Checked, which retries after a
 * signal and otherwise leaves errno for ThrowFileError to translate. Read and Write both move the
 * descriptor's one position, so their order matters. Closing the descriptor also gives up a lock
 * taken with TryLock.
 */
#include "engine/platform/OpenFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/runtime/Errors.h"

namespace engine {
namespace {

constexpr mode_t NEW_FILE_PERMISSIONS = 0666;  ///< Less the user's umask.

int OpenFlags(FileOpening opening) {
    switch (opening) {
        case FileOpening::Read:
            return O_RDONLY;
        case FileOpening::Replace:
            return O_WRONLY | O_CREAT | O_TRUNC;
        case FileOpening::CreateNew:
            return O_WRONLY | O_CREAT | O_EXCL;
        case FileOpening::Update:
            return O_RDWR | O_CREAT;
        case FileOpening::Append:
            return O_WRONLY | O_CREAT | O_APPEND;
    }
    // Reached only by a value cast from outside the enumeration.
    throw ArgumentError("Unknown way to open a file.", "opening");
}

/// Makes a system call, again if a signal interrupts it.
template <class Call>
auto Checked(std::string_view action, const std::string& path, Call call) {
    for (;;) {
        if (const auto result = call(); result >= 0) {
            return result;
        }
        if (errno != EINTR) {
            ThrowFileError(action, path);
        }
    }
}

}  // namespace

OpenFile::OpenFile(std::string path, FileOpening opening) : _path(std::move(path)) {
    // The system would end the path at the null character and open another file than the one
    // named.
    if (_path.find('\0') != std::string::npos) {
        throw ArgumentError("A path cannot hold a null character.", "path");
    }
    // O_CLOEXEC keeps the descriptor out of programs that this process starts. One that inherited
    // a locked file would go on holding the lock after this process had ended.
    _descriptor = Checked("open", _path,
                          [&] { return open(_path.c_str(), OpenFlags(opening) | O_CLOEXEC, NEW_FILE_PERMISSIONS); });
}

OpenFile::~OpenFile() {
    close(_descriptor);
}

std::size_t OpenFile::Read(std::span<std::uint8_t> buffer) {
    // The system may give fewer bytes than the buffer holds, so a caller that needs a certain
    // number has to loop.
    return Checked("read", _path, [&] { return read(_descriptor, buffer.data(), buffer.size()); });
}

void OpenFile::Write(ByteView bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes: if 4 of 10 are taken, the next round offers the
        // other 6.
        bytes = bytes.subspan(Checked("write", _path, [&] { return write(_descriptor, bytes.data(), bytes.size()); }));
    }
}

std::int64_t OpenFile::Position() const {
    return Checked("seek in", _path, [&] { return lseek(_descriptor, 0, SEEK_CUR); });
}

void OpenFile::SetPosition(std::int64_t position) {
    Checked("seek in", _path, [&] { return lseek(_descriptor, position, SEEK_SET); });
}

std::int64_t OpenFile::Size() const {
    struct stat status{};
    Checked("measure", _path, [&] { return fstat(_descriptor, &status); });
    return status.st_size;
}

void OpenFile::SetSize(std::int64_t size) {
    Checked("resize", _path, [&] { return ftruncate(_descriptor, size); });
}

void OpenFile::FlushToDisk() {
    Checked("flush", _path, [&] { return fsync(_descriptor); });
}

// LOCK_NB makes this answer at once instead of waiting. The lock belongs to this open file, so a
// second OpenFile for the same path is turned away even within one process.
bool OpenFile::TryLock() {
    // A file system without locks must not keep the game from starting.
    return flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void ThrowFileError(std::string_view action, const std::string& path) {
    // Saved first, because the calls below may change errno.
    const int code = errno;
    const std::string message = fmt::format("Cannot {} '{}': {}", action, path, std::generic_category().message(code));
    if (code != ENOENT) {
        throw IoError(message);
    }
    // Full gives a bare name such as "b.txt" a parent to look for, namely the working folder.
    if (Files::FolderExists(Paths::Parent(Paths::Full(path)))) {
        throw FileNotFoundError(message);
    }
    throw DirectoryNotFoundError(message);
}

}  // namespace engine
