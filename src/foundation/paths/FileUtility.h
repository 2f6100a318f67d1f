#pragma once

#include <string>
#include <string_view>

#include "foundation/paths/FileWalk.h"

namespace zemlin {

class FileUtility {
public:
    static std::string ConvertToPathWithBackSlashes(std::string_view path);
    static std::string ConvertToPathWithForwardSlashes(std::string_view path);
    /// This system has only one separator, so neither this nor any `fixSlashesToMatchSystem` changes anything.
    static std::string ConvertSlashesToSystemSeperatorChar(std::string_view path) { return std::string(path); }

    /// False for what starts with "http://", "https://" or "ftp://", in lower case.
    static bool IsLocalPath(std::string_view path);

    static std::string CombinePaths(std::string_view pathA, std::string_view pathB,
                                    bool fixSlashesToMatchSystem = false);

    // The asset folder is the process's working folder.
    static std::string ConvertAbsolutePathToAssetFolderRelativePath(std::string_view absolutePath,
                                                                    bool fixSlashesToMatchSystem = false);
    static std::string ConvertAssetFolderRelativePathToAbsolutePath(std::string_view assetFolderRelativePath,
                                                                    bool fixSlashesToMatchSystem = false);

    static FileWalk GetFiles(std::string directoryPath, std::string fileSearchPattern) {
        return {std::move(directoryPath), std::move(fileSearchPattern)};
    }

    /// Can also change just the case of a name, on a file system that ignores case.
    static void MoveDirectory(const std::string& path, const std::string& newPath);
};

}  // namespace zemlin
