#pragma once

#include <string_view>

#include "engine/reflect/Enum.h"

namespace zemlin {

/// Copying folders is an editor's job. In the game these do nothing, and say so.
class CopyFolderUtility {
public:
    ENGINE_NESTED_ENUM(CopyMode, OverwriteParentAndKeepChildren = 0, OverwriteParentAndChildren = 2);

    static bool CopyFolder(std::string_view /*sourcePath*/, std::string_view /*destinationPath*/, CopyMode) {
        return false;
    }
    static bool CopyFilesInFolder(std::string_view /*sourcePath*/, std::string_view /*destinationPath*/,
                                  bool /*willOverwriteChildFiles*/, bool /*displayProgressBar*/) {
        return false;
    }
};

}  // namespace zemlin
