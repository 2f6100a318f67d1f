/*
 * Converts paths between notations and between absolute and relative form, and moves folders. The
 * path conversions work on text and, where a base is needed, on the process's working folder,
 * which serves as the asset folder here. `MoveDirectory` is the method that changes the disk.
 */
#include "foundation/paths/FileUtility.h"

#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/codecs/Aes.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Text.h"
#include "foundation/paths/HexUtil.h"

namespace zemlin {
namespace {

constexpr int RANDOM_NAME_BYTES = 8;

std::string WorkingFolder() {
    return Paths::Full(".");
}

}  // namespace

std::string FileUtility::ConvertToPathWithBackSlashes(std::string_view path) {
    return Text::Replace(path, "/", "\\");
}

std::string FileUtility::ConvertToPathWithForwardSlashes(std::string_view path) {
    return Text::Replace(path, "\\", "/");
}

bool FileUtility::IsLocalPath(std::string_view path) {
    // Converted first, so that a web address written with backslashes is recognised too. The
    // prefixes are matched in lower case only.
    const std::string forward = ConvertToPathWithForwardSlashes(path);
    return !forward.starts_with("http://") && !forward.starts_with("https://") && !forward.starts_with("ftp://");
}

std::string FileUtility::CombinePaths(std::string_view pathA, std::string_view pathB, bool) {
    return Paths::Combine(pathA, pathB);
}

std::string FileUtility::ConvertAbsolutePathToAssetFolderRelativePath(std::string_view absolutePath, bool) {
    // Compares the text of the paths without looking at the disk. With `/game` as working folder,
    // `/game/a/../b.txt` gives `b.txt`, and a path outside it begins with `..`.
    return std::filesystem::path(absolutePath).lexically_normal().lexically_relative(WorkingFolder());
}

std::string FileUtility::ConvertAssetFolderRelativePathToAbsolutePath(std::string_view assetFolderRelativePath, bool) {
    // An empty path stays empty instead of becoming the working folder itself.
    return assetFolderRelativePath.empty() ? "" : Paths::Combine(WorkingFolder(), assetFolderRelativePath);
}

void FileUtility::MoveDirectory(const std::string& path, const std::string& newPath) {
    if (!Files::FolderExists(path)) {
        throw DirectoryNotFoundError("There is no folder '" + path + "'.");
    }
    // Names that differ only in case can mean the same folder on some file systems, so such a
    // rename takes a detour through a temporary name.
    if (!Text::EqualsIgnoringCase(path, newPath)) {
        return Files::Move(path, newPath);
    }
    // Eight random bytes give 16 hex digits, which makes a clash with an existing folder very
    // unlikely.
    const std::string name = HexUtil::ToHex(SecureRandomBytes(RANDOM_NAME_BYTES), /*lowerCase=*/true);
    const std::string halfway = Paths::Combine(Folders::Temporary(), name);
    Files::Move(path, halfway);
    try {
        Files::Move(halfway, newPath);
    } catch (const IoError&) {
        // Puts the folder back under its old name before passing the error on; otherwise it would
        // stay in the temporary folder.
        Files::Move(halfway, path);
        throw;
    }
}

}  // namespace zemlin
