#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/runtime/Bytes.h"

namespace engine {

enum class FileOpening {
    Read,       ///< The file must exist.
    Replace,    ///< For writing; created or emptied.
    CreateNew,  ///< For writing; an existing file is an error.
    Update,     ///< For reading and writing, from its start; created when missing.
    Append,     ///< For writing at its end; created when missing.
};

/// A file while it is open. Unbuffered: each call is a system call. Failures throw `IoError` or a kind of it.
class OpenFile {
public:
    OpenFile(std::string path, FileOpening opening);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    /// Answers how many bytes it read: 0 only at the end of the file.
    std::size_t Read(std::span<std::uint8_t> buffer);
    void Write(ByteView bytes);

    std::int64_t Position() const;
    void SetPosition(std::int64_t position);
    std::int64_t Size() const;
    void SetSize(std::int64_t size);

    /// Returns once what was written would survive a loss of power.
    void FlushToDisk();

    /// Claims the file until it is closed or the process ends. False when somebody else has claimed it.
    bool TryLock();

private:
    std::string _path;
    int _descriptor = -1;
};

/// Throws the kind of `IoError` that fits `errno`: "Cannot read '/a/b': Permission denied".
[[noreturn]] void ThrowFileError(std::string_view action, const std::string& path);

}  // namespace engine
