/*
 * Checks that a resource folder is written as a path within the project, and builds the path of
 * the asset file in it. FullPath() goes through Directory(), so a folder that fails the check
 * gives an empty optional and one logged error.
 */
#include "foundation/catalogues/AssetLoaderPathAttribute.h"

#include "engine/platform/Paths.h"
#include "foundation/paths/FileUtility.h"
#include "storage/logging/Log.h"

namespace zemlin {

bool AssetLoaderPathAttribute::ValidateDirectoryPath(std::string_view path) {
    if (!path.starts_with("Assets/")) {
        Log::Utilities().LogErrorFormat(ErrorDirectoryAssets, path);
        return false;
    }
    if (!path.ends_with("/Resources")) {
        Log::Utilities().LogErrorFormat(ErrorDirectoryResources, path);
        return false;
    }
    return true;
}

std::string AssetLoaderPathAttribute::GetFullSystemPathTo(const std::string& projectPath) {
    return Paths::Full(projectPath);
}

std::optional<std::string> AssetLoaderPathAttribute::Directory() const {
    return ValidateDirectoryPath(_directory) ? std::optional(_directory) : std::nullopt;
}

std::optional<std::string> AssetLoaderPathAttribute::FullPath() const {
    if (!Directory()) {
        return std::nullopt;
    }
    // The constructor has already cut trailing slashes, so a directory "Assets/Resources/" with
    // the name "Items" gives "Assets/Resources/Items.asset".
    return FileUtility::ConvertToPathWithForwardSlashes(_directory + "/" + AssetNameWithFileExtension());
}

}  // namespace zemlin
