#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "engine/runtime/Bytes.h"

namespace engine {

/// Whole files and folders, from any thread. Failures throw `IoError`: `FileNotFoundError` for a missing file, and
/// `DirectoryNotFoundError` when its folder is missing too.
class Files {
public:
    static bool Exists(const std::string& path);
    static std::int64_t Size(const std::string& path);

    static Bytes Read(const std::string& path);
    static std::string ReadText(const std::string& path);

    /// Empties the file, then fills it: an interruption leaves it damaged.
    static void Write(const std::string& path, ByteView bytes);
    static void WriteText(const std::string& path, std::string_view text) { Write(path, AsBytes(text)); }

    /// Whenever the process or the power stops, the file is either as it was or complete. Creates its folder.
    static void WriteAtomically(const std::string& path, ByteView bytes);

    /// A missing file is no error.
    static void Delete(const std::string& path);
    static void Copy(const std::string& from, const std::string& to, bool overwrite = false);
    /// Moves a file or a folder. An existing destination is an error.
    static void Move(const std::string& from, const std::string& to);
    /// Moves a file over another in one step, so that `to` is never missing, and makes the change durable.
    static void MoveOver(const std::string& from, const std::string& to);
    /// Gives a file a second name, or copies it where the file system can't. An existing destination is an error.
    static void LinkOrCopy(const std::string& from, const std::string& to);

    /// In nanoseconds since the start of 1970, UTC.
    static std::int64_t LastWriteTime(const std::string& path);
    static void SetLastWriteTime(const std::string& path, std::int64_t nanoseconds);

    static bool FolderExists(const std::string& path);
    /// With any missing parents. An existing folder is no error.
    static void CreateFolder(const std::string& path);
    /// Unless `recursive`, the folder must be empty.
    static void DeleteFolder(const std::string& path, bool recursive);

    /// The paths of a folder's own files, sorted. In `pattern`, `*` stands for any text and `?` for one byte.
    static std::vector<std::string> List(const std::string& folder, std::string_view pattern = "*");
    /// The paths of a folder's own subfolders, sorted.
    static std::vector<std::string> ListFolders(const std::string& folder);
};

}  // namespace engine
