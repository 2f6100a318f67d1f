#pragma once

#include <string>
#include <string_view>

namespace zemlin {

/// Paths as the debug tools write them. Without a base path, the data folder is the base.
class PathHandling {
public:
    static std::string UnifyDirectorySeparators(std::string_view path);

    /// Each "..", wherever it stands, drops one folder of the base. With none, the two are joined with no separator.
    static std::string RelativeToAbsolutePath(std::string_view filePath, std::string_view basePath);
    static std::string RelativeToAbsolutePath(std::string_view filePath);

    /// The reverse: a path below the base keeps its leading separator.
    static std::string AbsoluteToRelativePath(std::string_view filePath, std::string_view basePath);
    static std::string AbsoluteToRelativePath(std::string_view filePath);

    /// Shows a file or a folder in the desktop's file browser. Only in an editor.
    static void OpenPathInExplorer(const std::string& path);
};

}  // namespace zemlin
