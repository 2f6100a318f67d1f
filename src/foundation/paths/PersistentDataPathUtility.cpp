#include "foundation/paths/PersistentDataPathUtility.h"

#include <fmt/core.h>

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/runtime/Errors.h"
#include "foundation/UsingEngine.h"
#include "foundation/paths/FileUtility.h"

namespace zemlin {

PersistentDataPathUtility::PersistentDataPathUtility() : ParentPath(Folders::Data()) {}

std::string PersistentDataPathUtility::GetStorageLocationDirectory(std::string_view subdirectory) const {
    if (Paths::IsRooted(subdirectory)) {
        throw ArgumentError(fmt::format("The subdirectory must be a relative path. value={0}", subdirectory));
    }
    return FileUtility::ConvertToPathWithForwardSlashes(Paths::Combine(ParentPath, subdirectory));
}

std::string PersistentDataPathUtility::CreateStorageLocation(std::string_view subdirectory,
                                                             std::string_view filename) const {
    const std::string folder = GetStorageLocationDirectory(subdirectory);
    if (filename.empty()) {
        throw ArgumentError(fmt::format("The filename must exist. value={0}", filename));
    }
    Files::CreateFolder(folder);
    return FileUtility::ConvertToPathWithForwardSlashes(Paths::Combine(folder, filename));
}

bool PersistentDataPathUtility::DeleteStorageLocation(std::string_view subdirectory) const {
    const std::string folder = Paths::Full(GetStorageLocationDirectory(subdirectory));
    const std::string parent = Paths::Full(GetStorageLocationDirectory(""));
    // "", "." and "x/.." name the parent itself, which holds every other location.
    if (folder == parent || !Paths::IsInside(folder, parent)) {
        throw ArgumentError(
            fmt::format("The subdirectory must lie strictly inside its parent. value={0}", subdirectory));
    }
    if (!Files::FolderExists(folder)) {
        return false;
    }
    Files::DeleteFolder(folder, /*recursive=*/true);
    return true;
}

}  // namespace zemlin
